/*
 * Shows one town of the invasion list by passing ready-made texts and visibility flags to its
 * widgets. Bind has to run before the setters and getters, which dereference the bound references
 * directly. The ranking and the server have a text and a separate node, so hiding one leaves its
 * wording as it was. The setters return the slot, so calls chain.
 */
#include "screens/invade/ViewDemonTownInvadeListSlot.h"

#include "engine/scene/Bindings.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "screens/demon_town/BuildingRowViews.h"
#include "screens/profiles/ViewProfileSlot.h"

namespace ember {

REGISTER_COMPONENT(ViewDemonTownInvadeListSlot);

void ViewDemonTownInvadeListSlot::Bind(Bindings& b) {
    b("_textRanking", _textRanking);
    b("_textServer", _textServer);
    b("_textName", _textName);
    b("_textStage", _textStage);
    b("_buttonMove", _buttonMove);
    b("_goRankingText", _goRankingText);
    b("_goServerText", _goServerText);
    b("_goThiefIcon", _goThiefIcon);
    // One binding fills the whole vector, so the number of circles comes from what is bound;
    // callers should go by the size of the vector.
    b("ViewCurrencyCircleSlots", ViewCurrencyCircleSlots);
    b("ViewProfileSlot", _viewProfileSlot);
}

ViewDemonTownInvadeListSlot& ViewDemonTownInvadeListSlot::SetTextRanking(const std::string& text) {
    _textRanking->SetText(text);
    return *this;
}

ViewDemonTownInvadeListSlot& ViewDemonTownInvadeListSlot::SetTextServer(const std::string& text) {
    _textServer->SetText(text);
    return *this;
}

ViewDemonTownInvadeListSlot& ViewDemonTownInvadeListSlot::SetTextName(const std::string& text) {
    _textName->SetText(text);
    return *this;
}

ViewDemonTownInvadeListSlot& ViewDemonTownInvadeListSlot::SetTextStage(const std::string& text) {
    _textStage->SetText(text);
    return *this;
}

ViewDemonTownInvadeListSlot& ViewDemonTownInvadeListSlot::SetActiveRankinagText(bool active) {
    _goRankingText->SetActive(active);
    return *this;
}

ViewDemonTownInvadeListSlot& ViewDemonTownInvadeListSlot::SetActiveServerText(bool active) {
    _goServerText->SetActive(active);
    return *this;
}

ViewDemonTownInvadeListSlot& ViewDemonTownInvadeListSlot::SetActiveThiefIcon(bool active) {
    _goThiefIcon->SetActive(active);
    return *this;
}

ViewDemonTownInvadeListSlot& ViewDemonTownInvadeListSlot::SetActiveMoveButton(bool active) {
    _buttonMove->GetNode().SetActive(active);
    return *this;
}

ViewDemonTownInvadeListSlot& ViewDemonTownInvadeListSlot::SetActive(bool active) {
    GetNode().SetActive(active);
    return *this;
}

ViewDemonTownInvadeListSlot& ViewDemonTownInvadeListSlot::SetOnClickMove(std::function<void()> action) {
    // A slot that is filled again for another town must drop the former town's action. Without the
    // clearing, a null action would leave the old one on the button.
    _buttonMove->clicked.Clear();
    if (action) {
        _buttonMove->SetOnClick(this, std::move(action));
    }
    return *this;
}

}  // namespace ember
