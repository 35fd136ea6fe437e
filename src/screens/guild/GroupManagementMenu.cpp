/*
 * Runs the menu as a shell around what a concrete group supplies through its overrides. Opening
 * binds the buttons once, then sets them from a freshly read Standing. A tap on leave or disband
 * goes through a confirm popup to a coroutine, which locks input, sends the act through Send and
 * then asks the group to reload its panel. The role alone picks between the two acts, so leave and
 * disband never show together.
 */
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
    // Without this guard each opening would bind the click handlers and call InitOwnButtons again.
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
    const Standing standing = MyStanding();
    const bool isMaster = standing.role == vantel::GuildMemberRole::Master;
    _buttonJoinList->GetNode().SetActive(standing.mayAcceptMembers);
    _buttonLeave->GetNode().SetActive(!isMaster);
    _buttonDelete->GetNode().SetActive(isMaster);
    SetOwnButtons(standing.role);
}

void GroupManagementMenu::OnClickLeave() {
    UIConfirmPopupManager::CreateConfirmPopup(
        Localization::Dev(texts.leaveConfirm), BtnType::TWO_BTN,
        {.onLeftClick = Callback(this, [this] { (void)AsyncLeave(); })});
}

// A group is disbanded only by its last member, the master.
void GroupManagementMenu::OnClickDelete() {
    // With 2 members the master gets only the notice; with 1 the confirm opens.
    if (MyStanding().memberCount > 1) {
        UINoticeManager::ShowDefaultNotice(texts.membersLeft);
        return;
    }
    UIConfirmPopupManager::CreateConfirmPopup(
        Localization::Dev(texts.deleteConfirm), BtnType::TWO_BTN,
        {.onLeftClick = Callback(this, [this] { (void)AsyncDelete(); })});
}

Task<> GroupManagementMenu::AsyncLeave() {
    // The lock lives in the coroutine, so it holds across the wait for the answer and until the
    // reload has been asked for.
    const InputLock lock(true);
    // Read before the request, because the stored group may be gone once the leave is through, and
    // the announcement still needs the id.
    const int groupId = MyStanding().groupId;
    const vantel::ResponseBase answer = co_await Send(Act::LEAVE, groupId);
    if (answer.IsSuccess()) {
        AnnounceLeave(UserInfoManager::Instance().Account().GetUserName(), groupId);
    } else {
        ShowRefusal(answer.successCode);
    }
    ReloadPanel();
}

Task<> GroupManagementMenu::AsyncDelete() {
    const InputLock lock(true);
    const vantel::ResponseBase answer = co_await Send(Act::DISBAND, MyStanding().groupId);
    if (!answer.IsSuccess()) {
        ShowRefusal(answer.successCode);
    }
    ReloadPanel();
}

}  // namespace ember
