/*
 * Shows a profile picture that takes taps only while it has an action, and a plain name and value
 * line for a passive effect. The stored action decides the picture's touch state, so that state is
 * worked out again after binding and after each change of the action.
 */
#include "screens/profiles/ViewProfileSlot.h"

#include "engine/scene/Bindings.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "ui/controls/UIButton.h"

namespace ember {

REGISTER_COMPONENT(ViewProfileSlot);
REGISTER_COMPONENT(ViewPassiveEffectText);

void ViewProfileSlot::Bind(Bindings& b) {
    Component::Bind(b);
    b("ImageProfile", imageProfile);
    b("_goCrown", _goCrown);
    b("_buttonProfile", _buttonProfile);
    b.Handler("OnClickProfile", &ViewProfileSlot::OnClickProfile);
}

void ViewProfileSlot::OnBound() {
    // Before any action is set this turns the touch off, so a slot that never gets one stays a
    // picture.
    ShowTouch();
}

ViewProfileSlot& ViewProfileSlot::SetActiveCrown(bool active) {
    _goCrown->SetActive(active);
    return *this;
}

ViewProfileSlot& ViewProfileSlot::SetActive(bool active) {
    GetNode().SetActive(active);
    return *this;
}

ViewProfileSlot& ViewProfileSlot::SetOnClickProfile(std::function<void()> action) {
    onClickProfile = std::move(action);
    // This has to follow the assignment, since it reads the new action; passing null turns the
    // touch off again.
    ShowTouch();
    return *this;
}

// Without an action it is a plain picture: it neither looks pressed nor takes the tap from what lies under
// it.
void ViewProfileSlot::ShowTouch() {
    const bool takesTouch = static_cast<bool>(onClickProfile);
    Node& button = _buttonProfile->GetNode();
    // The node carries two button components, and both are switched together so that they agree.
    button.GetComponent<Button>()->SetEnabled(takesTouch);
    _buttonProfile->SetEnabled(takesTouch);
}

void ViewProfileSlot::OnClickProfile() {
    if (onClickProfile) {
        onClickProfile();
    }
}

void ViewPassiveEffectText::Bind(Bindings& b) {
    Component::Bind(b);
    b("_textName", _textName);
    b("_textVaiue", _textVaiue);
}

ViewPassiveEffectText& ViewPassiveEffectText::SetTextName(std::string_view text) {
    _textName->SetText(text);
    return *this;
}

ViewPassiveEffectText& ViewPassiveEffectText::SetTextValue(std::string_view text) {
    // The value is shown as given; any formatting is the caller's.
    _textVaiue->SetText(text);
    return *this;
}

ViewPassiveEffectText& ViewPassiveEffectText::SetActive(bool active) {
    GetNode().SetActive(active);
    return *this;
}

}  // namespace ember
