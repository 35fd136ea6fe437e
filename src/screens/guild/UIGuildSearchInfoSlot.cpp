/*
 * Fills one row of the guild search from ready-made texts and passes taps on the join button to
 * the action it was given. The slot keeps nothing but its widgets, so whoever reuses a row for
 * another guild must set every text and the action again. The setters return the slot, which lets
 * a caller chain them.
 */
#include "screens/guild/UIGuildSearchInfoSlot.h"

#include "engine/scene/Bindings.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"

namespace ember {

REGISTER_COMPONENT(UIGuildSearchInfoSlot);

void UIGuildSearchInfoSlot::Bind(Bindings& b) {
    b("_textLevel", _textLevel);
    b("_textName", _textName);
    b("_textMemberCount", _textMemberCount);
    b("_textJoinState", _textJoinState);
    b("_textJoin", _textJoin);
    b("_buttonJoin", _buttonJoin);
    b("MarkImages", _markImages);
}

UIGuildSearchInfoSlot& UIGuildSearchInfoSlot::SetActive(bool active) {
    GetNode().SetActive(active);
    return *this;
}

UIGuildSearchInfoSlot& UIGuildSearchInfoSlot::SetTextLeavel(const std::string& text) {
    _textLevel->SetText(text);
    return *this;
}

UIGuildSearchInfoSlot& UIGuildSearchInfoSlot::SetTextName(const std::string& text) {
    _textName->SetText(text);
    return *this;
}

UIGuildSearchInfoSlot& UIGuildSearchInfoSlot::SetTextMemberCount(const std::string& text) {
    _textMemberCount->SetText(text);
    return *this;
}

UIGuildSearchInfoSlot& UIGuildSearchInfoSlot::SetTextJoinState(const std::string& text) {
    _textJoinState->SetText(text);
    return *this;
}

// The caption of the button itself; how the guild takes members is the separate text of
// SetTextJoinState.
UIGuildSearchInfoSlot& UIGuildSearchInfoSlot::SetTextJoin(const std::string& text) {
    _textJoin->SetText(text);
    return *this;
}

UIGuildSearchInfoSlot& UIGuildSearchInfoSlot::SetOnClick(std::function<void()> action) {
    // Replaced, so that a reused row does not also act for the guild it showed before.
    _buttonJoin->ReplaceOnClick(this, std::move(action));
    return *this;
}

}  // namespace ember
