/*
 * Fills one row of the invasion history with values that the caller has already worked out. Bind
 * has to run first, since the setters and the reference getters dereference the bound widgets
 * directly. The setters return the row, so a single chain can fill it.
 */
#include "screens/invade/ViewDemonTownInvadeHistorySlot.h"

#include "engine/scene/Bindings.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "screens/profiles/ViewProfileSlot.h"

namespace ember {

REGISTER_COMPONENT(ViewDemonTownInvadeHistorySlot);

void ViewDemonTownInvadeHistorySlot::Bind(Bindings& b) {
    b("_textNickname", _textNickname);
    b("_textDesc", _textDesc);
    b("_textCreatedTime", _textCreatedTime);
    b("_buttonMove", _buttonMove);
    b("_goWorldIcon", _goWorldIcon);
    b("MainViewProfileSlot", _mainViewProfileSlot);
    b("SubViewProfileSlot", _subViewProfileSlot);
    b("ImageGrade", _imageGrade);
}

ViewDemonTownInvadeHistorySlot& ViewDemonTownInvadeHistorySlot::SetActive(bool active) {
    GetNode().SetActive(active);
    return *this;
}

ViewDemonTownInvadeHistorySlot& ViewDemonTownInvadeHistorySlot::SetTextNickname(const std::string& text) {
    _textNickname->SetText(text);
    return *this;
}

ViewDemonTownInvadeHistorySlot& ViewDemonTownInvadeHistorySlot::SetTextDesc(const std::string& text) {
    _textDesc->SetText(text);
    return *this;
}

ViewDemonTownInvadeHistorySlot& ViewDemonTownInvadeHistorySlot::SetTextCreatedTime(const std::string& text) {
    _textCreatedTime->SetText(text);
    return *this;
}

ViewDemonTownInvadeHistorySlot& ViewDemonTownInvadeHistorySlot::SetActiveWorldIcon(bool active) {
    _goWorldIcon->SetActive(active);
    return *this;
}

ViewDemonTownInvadeHistorySlot& ViewDemonTownInvadeHistorySlot::SetActiveMoveIcon(bool active) {
    // Switches the node of the whole button, not a picture on it, so the way to the other town
    // comes and goes as one.
    _buttonMove->GetNode().SetActive(active);
    return *this;
}

ViewDemonTownInvadeHistorySlot& ViewDemonTownInvadeHistorySlot::SetOnClickMove(std::function<void()> action) {
    // Clearing first leaves at most one move action on a row that is filled again. An empty
    // function therefore removes the old action and puts none in its place.
    _buttonMove->clicked.Clear();
    if (action) {
        _buttonMove->SetOnClick(this, std::move(action));
    }
    return *this;
}

}  // namespace ember
