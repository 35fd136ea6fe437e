#include "screens/shock_troop/UIShockTroopMemberDetailPopup.h"

#include <algorithm>

#include "core/texts/Localization.h"
#include "engine/base/Format.h"
#include "engine/scene/Bindings.h"
#include "engine/widgets/Button.h"
#include "screens/guild/UIGuildMemberListPopup.h"
#include "screens/guild/ViewMemberInfoPage.h"
#include "screens/shock_troop/ShockTroopRefusals.h"
#include "screens/shock_troop/UIShockTroopMemberListPopup.h"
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

using vantel::GuildMemberRole;

constexpr TextId APPOINT_CONFIRM_TEXT{21992};
constexpr TextId KICK_OUT_CONFIRM_TEXT{21993};
constexpr TextId POSITION_FULL_TEXT{12151};
constexpr TextId COUNT_LINE_TEXT{12006};
constexpr TextId NO_GUILD_TEXT{12353};
constexpr TextId POSITION_CHANGED_FORM{vantel::SHOCK_TROOP_NEWS_FORMS.roleChanged};
constexpr TextId EXPELLED_FORM{vantel::SHOCK_TROOP_NEWS_FORMS.expelled};
constexpr const char* COUNT_FORMAT = "({0}/{1})";
constexpr int NO_POSITION = vantel::NO_NEWS_ROLE;

/// The names of the positions in the appointment texts; a troop appoints to these three alone.
TextId PositionName(GuildMemberRole position) {
    switch (position) {
        case GuildMemberRole::Master:
            return TextId{13326};
        case GuildMemberRole::ViceMaster:
            return TextId{13325};
        default:
            return TextId{13323};
    }
}

ShockTroopCalls& ShockTroops() {
    return QXVantelManager::Instance().Of<ShockTroopCalls>();
}

int MaxAmountOf(int position) {
    const vantel::ShockTroopsRoleData* role = ShockTroopCalls::GetShockTroopsRoleData(position);
    return role ? role->maxAmount : 0;
}

int HeldCount(int position) {
    const auto& counts = ShockTroops().CurrentShockTroopssMemberCountMap();
    if (!counts) {
        return 0;
    }
    const auto held = counts->find(static_cast<GuildMemberRole>(position));
    return held == counts->end() ? 0 : held->second;
}

int MyShockTroopId() {
    const auto& troop = ShockTroops().MyShockTroopDto();
    return troop ? troop->id : ShockTroops().ShockTroopId();
}

}  // namespace

REGISTER_COMPONENT(UIShockTroopMemberDetailPopup);

void UIShockTroopMemberDetailPopup::Bind(Bindings& b) {
    UIManagedPanel::Bind(b);
    b("_viewMemberInfoPage", _viewMemberInfoPage);
    b("_buttonClose", _buttonClose);
    b("_buttonProfile", _buttonProfile);
}

void UIShockTroopMemberDetailPopup::OnOpen(vantel::ShockTroopMemberUnitDto attachment) {
    _shockTroopMemberUnitDto = std::move(attachment);
    Init();
    RefreshUI();
}

void UIShockTroopMemberDetailPopup::Init() {
    if (_init) {
        return;
    }
    _init = true;
    _buttonClose->SetOnClick(this, [] { PopPanel(); });
    _buttonProfile->SetOnClick(
        this, [this] { GuildMemberRows::OpenProfile(_shockTroopMemberUnitDto.characterId); });
}

bool UIShockTroopMemberDetailPopup::MayControl(int position) {
    const vantel::ShockTroopsRoleData* mine = ShockTroops().MyShockTroopRoleData();
    return mine && std::ranges::find(mine->controlAbleRoles, static_cast<GuildMemberRole>(position)) !=
                       mine->controlAbleRoles.end();
}

std::string UIShockTroopMemberDetailPopup::GetButtonText(int position) {
    return Format(COUNT_FORMAT, HeldCount(position), MaxAmountOf(position));
}

void UIShockTroopMemberDetailPopup::RefreshUI() {
    const vantel::ShockTroopMemberUnitDto& member = _shockTroopMemberUnitDto;
    const vantel::ShockTroopsRoleData* role = ShockTroopCalls::GetShockTroopsRoleData(member.position);
    const auto shownFor = [&member](GuildMemberRole target) {
        return MayControl(static_cast<int>(target)) && member.position != static_cast<int>(target);
    };
    const int viceMaster = static_cast<int>(GuildMemberRole::ViceMaster);
    _viewMemberInfoPage->SetTextName(member.characterNickname)
        .SetTextPosition(role ? Localization::Dev(role->lmk) : "")
        .SetTextGuildName(member.guildName.empty() ? Localization::Dev(NO_GUILD_TEXT) : member.guildName)
        .SetTextSubMaster(Localization::Dev(COUNT_LINE_TEXT,
                                            Localization::Dev(PositionName(GuildMemberRole::ViceMaster)),
                                            GetButtonText(viceMaster)))
        .SetActiveMasterButton(shownFor(GuildMemberRole::Master))
        .SetOnClickMasterAppoint([this] { ConfirmAppoint(static_cast<int>(GuildMemberRole::Master)); })
        .SetActiveSubMasterButton(shownFor(GuildMemberRole::ViceMaster))
        .SetOnClickSubMasterAppoint([this] { ConfirmAppoint(static_cast<int>(GuildMemberRole::ViceMaster)); })
        .SetActiveRegularButton(shownFor(GuildMemberRole::Regular))
        .SetOnClickRegularAppoint([this] { ConfirmAppoint(static_cast<int>(GuildMemberRole::Regular)); })
        .SetActiveElderButton(false)
        .SetActiveSeniorButton(false)
        .SetActiveKickOutButton(MayControl(member.position))
        .SetOnClickKickOut([this] { ConfirmKickOut(); })
        .SetImageProfile(GuildMemberRows::PortraitOf(member.appearanceType));
}

void UIShockTroopMemberDetailPopup::ConfirmAppoint(int position) {
    const std::string message =
        Localization::Dev(APPOINT_CONFIRM_TEXT, _shockTroopMemberUnitDto.characterNickname,
                          Localization::Dev(PositionName(static_cast<GuildMemberRole>(position))));
    UIConfirmPopupManager::CreateConfirmPopup(
        message, BtnType::TWO_BTN,
        {.onLeftClick = Callback(this, [this, position] { (void)AsyncChangePosition(position); })});
}

void UIShockTroopMemberDetailPopup::ConfirmKickOut() {
    const std::string message =
        Localization::Dev(KICK_OUT_CONFIRM_TEXT, _shockTroopMemberUnitDto.characterNickname);
    UIConfirmPopupManager::CreateConfirmPopup(
        message, BtnType::TWO_BTN, {.onLeftClick = Callback(this, [this] { (void)AsyncKickOut(); })});
}

Task<> UIShockTroopMemberDetailPopup::AsyncChangePosition(int position) {
    const bool isMaster = position == static_cast<int>(GuildMemberRole::Master);
    if (!isMaster && HeldCount(position) >= MaxAmountOf(position)) {
        UINoticeManager::ShowDefaultNotice(POSITION_FULL_TEXT);
        co_return;
    }
    if (!GuildMemberRows::PassesClickGuard(*LastClickTime, CLICK_GAP_SECONDS)) {
        co_return;
    }
    const vantel::ShockTroopMemberUnitDto member = _shockTroopMemberUnitDto;
    const vantel::ResponseBase answer =
        co_await ShockTroops().AsyncShockTroopChangePosition(MyShockTroopId(), member.characterId, position);
    if (answer.IsSuccess()) {
        ChatSender::SendShockTroopSystemMessage(member.characterNickname, POSITION_CHANGED_FORM,
                                                member.shockTroopId, position);
    }
    AfterAction();
}

Task<> UIShockTroopMemberDetailPopup::AsyncKickOut() {
    if (!GuildMemberRows::PassesClickGuard(*LastClickTime, CLICK_GAP_SECONDS)) {
        co_return;
    }
    const vantel::ShockTroopMemberUnitDto member = _shockTroopMemberUnitDto;
    const vantel::ResponseBase answer =
        co_await ShockTroops().AsyncShockTroopKickOut(MyShockTroopId(), member.characterId);
    if (answer.IsSuccess()) {
        ChatSender::SendShockTroopSystemMessage(member.characterNickname, EXPELLED_FORM, member.shockTroopId,
                                                NO_POSITION);
    } else {
        ShockTroopRefusals::ShowMemberActRefusal(answer.successCode);
    }
    AfterAction();
}

void UIShockTroopMemberDetailPopup::AfterAction() {
    PopPanel();
    const Ref<UIShockTroopMemberListPopup> list = UIManagedPanel::Get<UIShockTroopMemberListPopup>();
    if (const Ref<UIShockTroopPanel> panel = UIManagedPanel::Get<UIShockTroopPanel>()) {
        panel->SetUI(static_cast<int>(ShockTroopTabType::INFO), [list] {
            if (list) {
                list->RefreshUI();
            }
        });
    }
}

}  // namespace ember
