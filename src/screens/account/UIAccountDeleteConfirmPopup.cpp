/*
 * Runs the deletion as a chain of callbacks: the typed word, the last question, the upload of the
 * character-off mark, then the wipe and the restart. The device is wiped only after the upload is
 * reported as sent, so a failed one leaves the player in the game with the preferences intact.
 * `isDeleting` spans the upload and is cleared by its answer, whichever way it went.
 */
#include "screens/account/UIAccountDeleteConfirmPopup.h"

#include "engine/scene/Bindings.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/TextInput.h"
#include "player/UserInfoManager.h"
#include "player/rules/account/AccountRules.h"
#include "player/rules/cloud_save/CloudSaveRules.h"
#include "screens/account/AccountExit.h"
#include "ui/notices/UINoticeManager.h"
#include "ui/ports/Restart.h"

namespace ember {
namespace {

constexpr TextId NOT_DELETED_TEXT{908678};

}  // namespace

REGISTER_COMPONENT(UIAccountDeleteConfirmPopup);

void UIAccountDeleteConfirmPopup::Bind(Bindings& b) {
    UIManagedPanel::Bind(b);
    b("_inputField", _inputField);
    b("_buttonConfirm", _buttonConfirm);
    b("_buttonClose", _buttonClose);
    b.Handler("OnConfirmClick", &UIAccountDeleteConfirmPopup::OnConfirmClick);
}

void UIAccountDeleteConfirmPopup::OnOpen() {
    Init();
}

void UIAccountDeleteConfirmPopup::Init() {
    _init = true;
    confirmation.Init(*_inputField);
}

void UIAccountDeleteConfirmPopup::OnConfirmClick() {
    if (isDeleting) {
        return;
    }
    confirmation.Confirm(*_inputField, Callback(this, &UIAccountDeleteConfirmPopup::DeleteAccount));
}

void UIAccountDeleteConfirmPopup::DeleteAccount() {
    // Tested again here because a last question that was already open can still be agreed to after
    // the upload has begun.
    if (isDeleting) {
        return;
    }
    SetDeleting(true);
    UserInfoManager& user = UserInfoManager::Instance();
    // The mark has to be set before the upload starts, as the sub data is what carries it to the
    // server.
    user.Account().SetCharacterOff(true);
    user.CloudSave().SaveDataToServer(LocalSaveDataType::SUB_DATA,
                                      Callback(this, &UIAccountDeleteConfirmPopup::OnSubDataSent));
}

void UIAccountDeleteConfirmPopup::SetDeleting(bool deleting) {
    isDeleting = deleting;
    _buttonConfirm->GetComponent<Button>()->SetInteractable(!deleting);
}

void UIAccountDeleteConfirmPopup::OnSubDataSent(bool isSent) {
    // Released on both outcomes, so that after a failure the player can press confirm again.
    SetDeleting(false);
    if (isSent) {
        MoveToGetOutScene();
        return;
    }
    // The server never heard of the deletion: a mark left behind would switch the character off with the
    // next ordinary upload, while the player plays on.
    UserInfoManager::Instance().Account().SetCharacterOff(false);
    UINoticeManager::ShowDefaultNotice(NOT_DELETED_TEXT);
}

void UIAccountDeleteConfirmPopup::MoveToGetOutScene() {
    AccountExit::WipeDevice();
    MoveToRestartGameScene();
}

}  // namespace ember
