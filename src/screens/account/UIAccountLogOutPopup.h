#pragma once

#include <functional>

#include "screens/account/TypedConfirmation.h"
#include "ui/panels/UIManagedPanel.h"

namespace ember {

class TextInput;

/// Asks the player to type a word before an action of the caller's runs, such as moving the device to
/// another account.
class UIAccountLogOutPopup : public UIManagedPanel {
public:
    /// Pushes the popup with that action.
    static void Open(std::function<void()> action);

    void Init();
    void SetEvent(std::function<void()> action);
    void OnConfirmClick();
    void MoveToGetOutScene();

    void Bind(Bindings& b) override;

protected:
    void OnOpen() override;

private:
    void RunCallback();

    Ref<TextInput> _inputField;
    Ref<Node> _buttonConfirm;
    Ref<Node> _buttonClose;
    bool _init = false;
    std::function<void()> _callback;
    TypedConfirmation confirmation{{TextId{32123}, TextId{32122}, TextId{32125}}};
};

}  // namespace ember
