#include "screens/guild/GroupManagementMenu.h"

#include "core/input/InputManager.h"
#include "core/texts/Localization.h"
#include "engine/scene/Bindings.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Button.h"
#include "player/UserInfoManager.h"
#include "player/rules/account/AccountRules.h"
#include "ui/notices/UINoticeManager.h"
#include "ui/popups/UIConfirmPopupManager.h"

namespace ember {

void GroupManagementMenu::Bind(Bindings& b) {
    b("_buttonClose", _buttonClose);
    b("_buttonJoinList", _buttonJoinList);
    b("_buttonLeave", _buttonLeave);
    b("_buttonDelete", _buttonDelete);
}

void GroupManagementMenu::Open() {
    Init();
    SetUI();
    GetNode().SetActive(true);
}

void GroupManagementMenu::Close() {
    GetNode().SetActive(false);
}

void GroupManagementMenu::Init() {
    if (_init) {
        return;
    }
    _init = true;
    InitOwnButtons();
    _buttonClose->SetOnClick(this, &GroupManagementMenu::Close);
    _buttonJoinList->SetOnClick(this, [this] {
        OpenJoinList();
        Close();
    });
    _buttonLeave->SetOnClick(this, [this] {
        OnClickLeave();
        Close();
    });
    _buttonDelete->SetOnClick(this, [this] {
        OnClickDelete();
        Close();
    });
}

void GroupManagementMenu::SetUI() {
    const vantel::GuildMemberRole role = MyRole();
    const bool isMaster = role == vantel::GuildMemberRole::Master;
    _buttonJoinList->GetNode().SetActive(MayAcceptMembers());
    _buttonLeave->GetNode().SetActive(!isMaster);
    _buttonDelete->GetNode().SetActive(isMaster);
    SetOwnButtons(role);
}

void GroupManagementMenu::OnClickLeave() {
    UIConfirmPopupManager::CreateConfirmPopup(
        Localization::Dev(GroupTexts().leaveConfirm), BtnType::TWO_BTN,
        {.onLeftClick = Callback(this, [this] { (void)AsyncLeave(); })});
}

// A group is disbanded only by its last member, the master.
void GroupManagementMenu::OnClickDelete() {
    if (MemberCount() > 1) {
        UINoticeManager::ShowDefaultNotice(GroupTexts().membersLeft);
        return;
    }
    UIConfirmPopupManager::CreateConfirmPopup(
        Localization::Dev(GroupTexts().deleteConfirm), BtnType::TWO_BTN,
        {.onLeftClick = Callback(this, [this] { (void)AsyncDelete(); })});
}

Task<> GroupManagementMenu::AsyncLeave() {
    const InputLock lock(true);
    const int groupId = GroupId();
    const vantel::ResponseBase answer = co_await SendLeave(groupId);
    if (answer.IsSuccess()) {
        AnnounceLeave(UserInfoManager::Instance().Account().GetUserName(), groupId);
    } else {
        ShowRefusal(answer.successCode);
    }
    ReloadPanel();
}

Task<> GroupManagementMenu::AsyncDelete() {
    const InputLock lock(true);
    const vantel::ResponseBase answer = co_await SendDelete(GroupId());
    if (!answer.IsSuccess()) {
        ShowRefusal(answer.successCode);
    }
    ReloadPanel();
}

}  // namespace ember
