#include "screens/profiles/ViewProfileSlot.h"

#include "engine/scene/Bindings.h"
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
    _buttonProfile->TargetButton()->SetInteractable(static_cast<bool>(onClickProfile));
    return *this;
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
    _textVaiue->SetText(text);
    return *this;
}

ViewPassiveEffectText& ViewPassiveEffectText::SetActive(bool active) {
    GetNode().SetActive(active);
    return *this;
}

}  // namespace ember
