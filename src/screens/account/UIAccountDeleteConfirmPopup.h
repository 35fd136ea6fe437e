#pragma once

#include "engine/async/Task.h"
#include "screens/account/TypedConfirmation.h"
#include "ui/panels/UIManagedPanel.h"

namespace ember {

class TextInput;

/// Deletes the account from this device once the player has typed the word: the character is marked off on
/// the server, the preferences are wiped and the game starts again.
class UIAccountDeleteConfirmPopup : public UIManagedPanel {
public:
    void Init();
    void OnConfirmClick();
    void MoveToGetOutScene();

    void Bind(Bindings& b) override;

protected:
    void OnOpen() override;

private:
    void DeleteAccount();
    void OnSubDataSent(bool isSent);
    /// The confirm button waits for the server's answer.
    void SetDeleting(bool deleting);

    Ref<TextInput> _inputField;
    Ref<Node> _buttonConfirm;
    Ref<Node> _buttonClose;
    bool _init = false;
    /// The deletion is on its way to the server: another tap would send it again.
    bool isDeleting = false;
    TypedConfirmation confirmation{{TextId{12350}, TextId{9394}, TextId{12351}}};
};

}  // namespace ember
