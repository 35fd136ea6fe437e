/*
 * Passes each call on to a bound node or widget and returns the icon itself, so that calls chain.
 */
#include "ui/controls/UIShortCutBtnBase.h"

#include "engine/scene/Bindings.h"
#include "engine/widgets/Text.h"

namespace ember {

REGISTER_COMPONENT(UIShortCutBtnBase);

UIShortCutBtnBase& UIShortCutBtnBase::SetActive(bool active) {
    goWrap->SetActive(active);
    return *this;
}

UIShortCutBtnBase& UIShortCutBtnBase::SetActiveRedDot(bool active) {
    // The dot itself follows the player's red-dot option.
    goRedDot->SetActive(active);
    return *this;
}

UIShortCutBtnBase& UIShortCutBtnBase::SetLeftTimeText(std::string_view value) {
    textLeftTime->SetText(value);
    return *this;
}

// Raises the button's own event from code, so its subscribers run without a tap.
UIShortCutBtnBase& UIShortCutBtnBase::InvokeOnClick() {
    button->clicked.Emit();
    return *this;
}

// The setters use these without a null check, so they must be bound first.
void UIShortCutBtnBase::Bind(Bindings& b) {
    b("goWrap", goWrap);
    b("goRedDot", goRedDot);
    b("button", button);
    b("textLeftTime", textLeftTime);
}

}  // namespace ember
