/*
 * Fits the shared group management menu to the troop. The base class runs the menu, and the
 * overrides here tell it where the player stands, send the chosen act, word its refusal and news,
 * and reload the troop panel. The flag battle button is the one addition, set up and shown by this
 * class itself.
 */
#include "screens/shock_troop/UIShockTroopManagementPopup.h"

#include "engine/scene/Bindings.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Button.h"
#include "screens/shock_troop/ShockTroopRefusals.h"
#include "screens/shock_troop/UIShockTroopFlagBattleSettingPopup.h"
#include "screens/shock_troop/UIShockTroopJoinListPopup.h"
#include "screens/shock_troop/UIShockTroopPanel.h"
#include "sdk/cloud/chat/ChatRecords.h"
#include "services/ports/ChatSender.h"
#include "session/QXVantelManager.h"
#include "session/shock_troop/ShockTroopCalls.h"
#include "tables/shared/ShockTroopRows.h"
#include "ui/panels/UIPanelStackManager.h"

namespace ember {
namespace {

constexpr TextId LEAVE_CONFIRM_TEXT{16032};
constexpr TextId DELETE_CONFIRM_TEXT{13314};
constexpr TextId MEMBERS_LEFT_TEXT{13315};
// Taken from the shared news forms, so that the leave is announced in the same form that they
// define.
constexpr TextId LEFT_FORM_TEXT{vantel::SHOCK_TROOP_NEWS_FORMS.left};
constexpr int NO_POSITION = vantel::NO_NEWS_ROLE;

ShockTroopCalls& ShockTroops() {
    return QXVantelManager::Instance().Of<ShockTroopCalls>();
}

}  // namespace

REGISTER_COMPONENT(UIShockTroopManagementPopup);

UIShockTroopManagementPopup::UIShockTroopManagementPopup()
    : GroupManagementMenu({.leaveConfirm = LEAVE_CONFIRM_TEXT,
                           .deleteConfirm = DELETE_CONFIRM_TEXT,
                           .membersLeft = MEMBERS_LEFT_TEXT}) {}

void UIShockTroopManagementPopup::Bind(Bindings& b) {
    GroupManagementMenu::Bind(b);
    b("_buttonFlagBattleSetting", _buttonFlagBattleSetting);
}

void UIShockTroopManagementPopup::InitOwnButtons() {
    // Looked up once and kept. Either may come back empty, so both are tested where they are used.
    _uIShockTroopPanel = UIManagedPanel::Get<UIShockTroopPanel>();
    _uIShockTroopJoinListPopup = UIManagedPanel::Get<UIShockTroopJoinListPopup>();
    // Open returns without waiting for its fetch, so the menu closes at once and the popup comes
    // up later, if the fetch succeeds. The menu closes even when no popup is found.
    _buttonFlagBattleSetting->SetOnClick(this, [this] {
        if (const Ref<UIShockTroopFlagBattleSettingPopup> setting =
                UIManagedPanel::Get<UIShockTroopFlagBattleSettingPopup>()) {
            setting->Open();
        }
        Close();
    });
}

void UIShockTroopManagementPopup::SetOwnButtons(vantel::GuildMemberRole role) {
    // The position alone decides here, not a flag of the role row as for accepting members.
    const bool leads = role == vantel::GuildMemberRole::Master || role == vantel::GuildMemberRole::ViceMaster;
    _buttonFlagBattleSetting->GetNode().SetActive(leads);
}

GroupManagementMenu::Standing UIShockTroopManagementPopup::MyStanding() const {
    const auto& troop = ShockTroops().MyShockTroopDto();
    const vantel::ShockTroopsRoleData* row = ShockTroops().MyShockTroopRoleData();
    // Without a stored troop the count is 0 and the id is the one that the session keeps apart
    // from the record. Without a role row the player may not accept members.
    return {.role = ShockTroops().MyShockTroopMemberRoleType(),
            .mayAcceptMembers = row && row->canAcceptMember,
            .memberCount = troop ? troop->shockTroopMembers.size() : 0,
            .groupId = troop ? troop->id : ShockTroops().ShockTroopId()};
}

void UIShockTroopManagementPopup::OpenJoinList() {
    if (_uIShockTroopJoinListPopup) {
        PushPanel(*_uIShockTroopJoinListPopup);
    }
}

Task<vantel::ResponseBase> UIShockTroopManagementPopup::Send(Act act, int shockTroopId) {
    // Any act other than LEAVE goes out as a delete, so a new Act needs its own branch here.
    return act == Act::LEAVE ? ShockTroops().AsyncShockTroopLeave(shockTroopId)
                             : ShockTroops().AsyncShockTroopDelete(shockTroopId);
}

void UIShockTroopManagementPopup::ShowRefusal(int successCode) {
    ShockTroopRefusals::ShowMemberActRefusal(successCode);
}

void UIShockTroopManagementPopup::AnnounceLeave(const std::string& nickname, int shockTroopId) {
    // The name and the id come from the caller, so the message does not depend on what the stored
    // troop holds after the leave.
    ChatSender::SendShockTroopSystemMessage(nickname, LEFT_FORM_TEXT, shockTroopId, NO_POSITION);
}

void UIShockTroopManagementPopup::ReloadPanel() {
    if (_uIShockTroopPanel) {
        _uIShockTroopPanel->SetUI(static_cast<int>(ShockTroopTabType::INFO));
    }
}

}  // namespace ember
