/*
 * Fills one row of the troop search with texts and a button action that the caller supplies. Bind
 * connects the widgets first, since the setters use them unchecked. Each setter returns the row
 * itself, so that a caller can chain a whole refill in one statement.
 */
#include "screens/shock_troop/UIShockTroopSearchInfoSlot.h"

#include "engine/scene/Bindings.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"

namespace ember {

REGISTER_COMPONENT(UIShockTroopSearchInfoSlot);

void UIShockTroopSearchInfoSlot::Bind(Bindings& b) {
    b("_textName", _textName);
    b("_textMemberCount", _textMemberCount);
    b("_textJoinState", _textJoinState);
    b("_textJoin", _textJoin);
    b("_buttonJoin", _buttonJoin);
    b("ImageMarkBackground", ImageMarkBackground);
    b("ImageMarkDeco", ImageMarkDeco);
    b("ImageMark", ImageMark);
}

UIShockTroopSearchInfoSlot& UIShockTroopSearchInfoSlot::SetActive(bool active) {
    GetNode().SetActive(active);
    return *this;
}

UIShockTroopSearchInfoSlot& UIShockTroopSearchInfoSlot::SetTextName(const std::string& text) {
    _textName->SetText(text);
    return *this;
}

UIShockTroopSearchInfoSlot& UIShockTroopSearchInfoSlot::SetTextMemberCount(const std::string& text) {
    _textMemberCount->SetText(text);
    return *this;
}

UIShockTroopSearchInfoSlot& UIShockTroopSearchInfoSlot::SetTextJoinState(const std::string& text) {
    _textJoinState->SetText(text);
    return *this;
}

UIShockTroopSearchInfoSlot& UIShockTroopSearchInfoSlot::SetTextJoin(const std::string& text) {
    _textJoin->SetText(text);
    return *this;
}

UIShockTroopSearchInfoSlot& UIShockTroopSearchInfoSlot::SetOnClick(std::function<void()> action) {
    // Replaces the earlier action: a row refilled for another troop must not still join or cancel
    // the one it showed before.
    _buttonJoin->ReplaceOnClick(this, std::move(action));
    return *this;
}

}  // namespace ember
