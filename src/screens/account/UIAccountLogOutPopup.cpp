/*
 * Holds one action of the caller's and runs it after the typed word and the last question have
 * both been passed. `Open` stores the action, `OnOpen` readies the field, and `OnConfirmClick`
 * hands `RunCallback` to the confirmation.
 */
#include "screens/account/UIAccountLogOutPopup.h"

#include "engine/scene/Bindings.h"
#include "engine/widgets/TextInput.h"
#include "screens/account/AccountExit.h"
#include "ui/panels/UIPanelStackManager.h"
#include "ui/ports/Restart.h"

namespace ember {

REGISTER_COMPONENT(UIAccountLogOutPopup);

void UIAccountLogOutPopup::Bind(Bindings& b) {
    UIManagedPanel::Bind(b);
    b("_inputField", _inputField);
    b("_buttonConfirm", _buttonConfirm);
    b("_buttonClose", _buttonClose);
    b.Handler("OnConfirmClick", &UIAccountLogOutPopup::OnConfirmClick);
}

void UIAccountLogOutPopup::Open(std::function<void()> action) {
    if (Ref<UIAccountLogOutPopup> popup = UIManagedPanel::Get<UIAccountLogOutPopup>()) {
        // Stored before the push, so the popup never shows with the action of an earlier opening.
        popup->SetEvent(std::move(action));
        PushPanel(*popup);
    }
}

void UIAccountLogOutPopup::OnOpen() {
    Init();
}

void UIAccountLogOutPopup::Init() {
    _init = true;
    confirmation.Init(*_inputField);
}

void UIAccountLogOutPopup::SetEvent(std::function<void()> action) {
    _callback = std::move(action);
}

void UIAccountLogOutPopup::OnConfirmClick() {
    confirmation.Confirm(*_inputField, Callback(this, &UIAccountLogOutPopup::RunCallback));
}

void UIAccountLogOutPopup::RunCallback() {
    // An empty `std::function` throws when called, so a popup opened without an action does
    // nothing here.
    if (_callback) {
        _callback();
    }
}

void UIAccountLogOutPopup::MoveToGetOutScene() {
    AccountExit::WipeDevice();
    MoveToRestartGameScene();
}

}  // namespace ember
