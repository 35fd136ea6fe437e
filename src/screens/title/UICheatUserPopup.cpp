/*
 * Fills two labels and routes the quit button and the back action to one override, which asks the
 * engine to quit instead of closing the popup.
 */
#include "screens/title/UICheatUserPopup.h"

#include "engine/scene/Bindings.h"
#include "engine/scene/Engine.h"
#include "engine/widgets/Text.h"

namespace ember {

REGISTER_COMPONENT(UICheatUserPopup);

void UICheatUserPopup::Bind(Bindings& b) {
    UIManagedPanel::Bind(b);
    // A layout may lack either label, which is why the setters test each before writing.
    b.Optional("UUIDText", UUIDText);
    b.Optional("NameText", NameText);
    b.Handler("OnQuitBtnClick", &UICheatUserPopup::OnBackBtnClick);
}

void UICheatUserPopup::SetUUIDText(const std::string& text) {
    if (UUIDText) {
        UUIDText->SetText(text);
    }
}

void UICheatUserPopup::SetUserNickNameText(const std::string& text) {
    if (NameText) {
        NameText->SetText(text);
    }
}

void UICheatUserPopup::OnBackBtnClick() {
    Engine::RequestQuit();
}

}  // namespace ember
