#include "screens/shock_troop/UIShockTroopManagementPopup.h"

#include "core/input/InputManager.h"
#include "core/texts/Localization.h"
#include "engine/scene/Bindings.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Button.h"
#include "player/UserInfoManager.h"
#include "player/rules/account/AccountRules.h"
#include "screens/shock_troop/ShockTroopRefusals.h"
#include "screens/shock_troop/UIShockTroopFlagBattleSettingPopup.h"
#include "screens/shock_troop/UIShockTroopJoinListPopup.h"
#include "screens/shock_troop/UIShockTroopPanel.h"
#include "sdk/cloud/chat/ChatRecords.h"
#include "services/ports/ChatSender.h"
#include "session/QXVantelManager.h"
#include "session/shock_troop/ShockTroopCalls.h"
#include "tables/shared/ShockTroopRows.h"
#include "ui/notices/UINoticeManager.h"
#include "ui/panels/UIPanelStackManager.h"
#include "ui/popups/UIConfirmPopupManager.h"

namespace ember {
namespace {

constexpr TextId LEAVE_CONFIRM_TEXT{16032};
constexpr TextId DELETE_CONFIRM_TEXT{13314};
constexpr TextId MEMBERS_LEFT_TEXT{13315};
constexpr TextId LEFT_FORM_TEXT{vantel::SHOCK_TROOP_NEWS_FORMS.left};
constexpr int NO_POSITION = vantel::NO_NEWS_ROLE;

ShockTroopCalls& ShockTroops() {
    return QXVantelManager::Instance().Of<ShockTroopCalls>();
}

int MyShockTroopId() {
    const auto& troop = ShockTroops().MyShockTroopDto();
    return troop ? troop->id : ShockTroops().ShockTroopId();
}

}  // namespace

REGISTER_COMPONENT(UIShockTroopManagementPopup);

void UIShockTroopManagementPopup::Bind(Bindings& b) {
    b("_buttonJoinList", _buttonJoinList);
    b("_buttonFlagBattleSetting", _buttonFlagBattleSetting);
    b("_buttonLeave", _buttonLeave);
    b("_buttonDelete", _buttonDelete);
    b("_buttonClose", _buttonClose);
}

void UIShockTroopManagementPopup::Open() {
    Init();
    SetUI();
    GetNode().SetActive(true);
}

void UIShockTroopManagementPopup::Close() {
    GetNode().SetActive(false);
}

void UIShockTroopManagementPopup::Init() {
    if (_init) {
        return;
    }
    _init = true;
    _uIShockTroopPanel = UIManagedPanel::Get<UIShockTroopPanel>();
    _uIShockTroopJoinListPopup = UIManagedPanel::Get<UIShockTroopJoinListPopup>();
    _buttonClose->SetOnClick(this, &UIShockTroopManagementPopup::Close);
    _buttonJoinList->SetOnClick(this, [this] {
        if (_uIShockTroopJoinListPopup) {
            PushPanel(*_uIShockTroopJoinListPopup);
        }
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
    _buttonFlagBattleSetting->SetOnClick(this, [this] {
        if (const Ref<UIShockTroopFlagBattleSettingPopup> setting =
                UIManagedPanel::Get<UIShockTroopFlagBattleSettingPopup>()) {
            setting->Open();
        }
        Close();
    });
}

void UIShockTroopManagementPopup::SetUI() {
    const vantel::GuildMemberRole role = ShockTroops().MyShockTroopMemberRoleType();
    const vantel::ShockTroopsRoleData* row = ShockTroops().MyShockTroopRoleData();
    const bool isMaster = role == vantel::GuildMemberRole::Master;
    _buttonJoinList->GetNode().SetActive(row && row->canAcceptMember);
    _buttonFlagBattleSetting->GetNode().SetActive(isMaster || role == vantel::GuildMemberRole::ViceMaster);
    _buttonLeave->GetNode().SetActive(!isMaster);
    _buttonDelete->GetNode().SetActive(isMaster);
}

void UIShockTroopManagementPopup::OnClickLeave() {
    UIConfirmPopupManager::CreateConfirmPopup(
        Localization::Dev(LEAVE_CONFIRM_TEXT), BtnType::TWO_BTN,
        {.onLeftClick = Callback(this, [this] { (void)AsyncLeave(); })});
}

void UIShockTroopManagementPopup::OnClickDelete() {
    const auto& troop = ShockTroops().MyShockTroopDto();
    if (troop && troop->shockTroopMembers.size() > 1) {
        UINoticeManager::ShowDefaultNotice(MEMBERS_LEFT_TEXT);
        return;
    }
    UIConfirmPopupManager::CreateConfirmPopup(
        Localization::Dev(DELETE_CONFIRM_TEXT), BtnType::TWO_BTN,
        {.onLeftClick = Callback(this, [this] { (void)AsyncShockTroopDelete(); })});
}

Task<> UIShockTroopManagementPopup::AsyncLeave() {
    const InputLock lock(true);
    const int shockTroopId = MyShockTroopId();
    const vantel::ResponseBase answer = co_await ShockTroops().AsyncShockTroopLeave(shockTroopId);
    if (answer.IsSuccess()) {
        const std::string me = UserInfoManager::Instance().Account().GetUserName();
        ChatSender::SendShockTroopSystemMessage(me, LEFT_FORM_TEXT, shockTroopId, NO_POSITION);
    } else {
        ShockTroopRefusals::ShowMemberActRefusal(answer.successCode);
    }
    ReloadPanel();
}

Task<> UIShockTroopManagementPopup::AsyncShockTroopDelete() {
    const InputLock lock(true);
    const vantel::ResponseBase answer = co_await ShockTroops().AsyncShockTroopDelete(MyShockTroopId());
    ShockTroopRefusals::ShowMemberActRefusal(answer.successCode);
    ReloadPanel();
}

void UIShockTroopManagementPopup::ReloadPanel() {
    if (_uIShockTroopPanel) {
        _uIShockTroopPanel->SetUI(static_cast<int>(ShockTroopTabType::INFO));
    }
}

}  // namespace ember
