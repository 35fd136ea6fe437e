#include "screens/guild/UIGuildMemberDetailPopup.h"

#include <algorithm>
#include <cmath>

#include "core/texts/Localization.h"
#include "engine/base/Clock.h"
#include "engine/base/Format.h"
#include "engine/scene/Bindings.h"
#include "engine/widgets/Button.h"
#include "screens/guild/UIGuildMemberListPopup.h"
#include "screens/guild/UIGuildPanel.h"
#include "screens/guild/ViewMemberInfoPage.h"
#include "sdk/cloud/chat/ChatRecords.h"
#include "services/ports/ChatSender.h"
#include "session/QXVantelManager.h"
#include "session/guild/GuildCalls.h"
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
constexpr TextId POSITION_CHANGED_FORM{vantel::GUILD_NEWS_FORMS.roleChanged};
constexpr TextId EXPELLED_FORM{vantel::GUILD_NEWS_FORMS.expelled};
constexpr const char* COUNT_FORMAT = "({0}/{1})";
constexpr int NO_POSITION = vantel::NO_NEWS_ROLE;

/// The names of the positions in the appointment texts, which differ from the role rows' own.
TextId PositionName(int position) {
    switch (static_cast<GuildMemberRole>(position)) {
        case GuildMemberRole::Master:
            return TextId{11967};
        case GuildMemberRole::ViceMaster:
            return TextId{11966};
        case GuildMemberRole::Elder:
            return TextId{11965};
        case GuildMemberRole::Senior:
            return TextId{11964};
        default:
            return TextId{11963};
    }
}

GuildCalls& Guild() {
    return QXVantelManager::Instance().Of<GuildCalls>();
}

bool MayControl(int position) {
    const std::vector<GuildMemberRole>& roles = Guild().MyGuildRoleData().controlAbleRoles;
    return std::ranges::find(roles, static_cast<GuildMemberRole>(position)) != roles.end();
}

int HeldCount(int position) {
    const std::shared_ptr<const GuildCalls::MemberCountMap> counts = Guild().CurrentMemberCountMap();
    if (!counts) {
        return 0;
    }
    const auto held = counts->find(static_cast<GuildMemberRole>(position));
    return held == counts->end() ? 0 : held->second;
}

std::string CountLine(int position) {
    return Localization::Dev(COUNT_LINE_TEXT, Localization::Dev(PositionName(position)),
                             UIGuildMemberDetailPopup::GetButtonText(position));
}

}  // namespace

REGISTER_COMPONENT(UIGuildMemberDetailPopup);

void UIGuildMemberDetailPopup::Bind(Bindings& b) {
    UIManagedPanel::Bind(b);
    b("_viewMemberInfoPage", _viewMemberInfoPage);
    b("_buttonClose", _buttonClose);
    b("_buttonProfile", _buttonProfile);
}

void UIGuildMemberDetailPopup::OnOpen(vantel::GuildMemberUnitDto attachment) {
    _guildMemberUnitDto = std::move(attachment);
    Init();
    RefreshUI();
}

void UIGuildMemberDetailPopup::Init() {
    if (_init) {
        return;
    }
    _init = true;
    _buttonClose->SetOnClick(this, [] { PopPanel(); });
    _buttonProfile->SetOnClick(this,
                               [this] { GuildMemberRows::OpenProfile(_guildMemberUnitDto.characterId); });
}

std::string UIGuildMemberDetailPopup::GetButtonText(int position) {
    return Format(COUNT_FORMAT, HeldCount(position), GuildCalls::GetGuildRoleData(position).maxAmount);
}

void UIGuildMemberDetailPopup::RefreshUI() {
    const vantel::GuildMemberUnitDto& member = _guildMemberUnitDto;
    const vantel::GuildRoleData& role = GuildCalls::GetGuildRoleData(member.position);
    const auto& guild = Guild().MyGuildDto();
    _viewMemberInfoPage->SetTextName(member.characterNickname)
        .SetTextPosition(Localization::Dev(role.lmk))
        .SetTextWeekScore(std::to_string(member.weeklyContributionPoint))
        .SetTextTotalScore(std::to_string(member.totalContributionPoint))
        .SetTextGuildName(guild ? guild->name : std::string{})
        .SetTextSubMaster(CountLine(static_cast<int>(GuildMemberRole::ViceMaster)))
        .SetTextElder(CountLine(static_cast<int>(GuildMemberRole::Elder)))
        .SetTextSenior(CountLine(static_cast<int>(GuildMemberRole::Senior)))
        .SetImageProfile(GuildMemberRows::PortraitOf(member.appearanceType))
        .SetActiveKickOutButton(MayControl(member.position))
        .SetOnClickKickOut([this] { ConfirmKickOut(); });
    for (const GuildMemberRole target :
         {GuildMemberRole::Master, GuildMemberRole::ViceMaster, GuildMemberRole::Elder,
          GuildMemberRole::Senior, GuildMemberRole::Regular}) {
        SetAppointButton(static_cast<int>(target));
    }
}

void UIGuildMemberDetailPopup::SetAppointButton(int position) {
    const bool shown = MayControl(position) && _guildMemberUnitDto.position != position;
    auto appoint = [this, position] { ConfirmAppoint(position); };
    ViewMemberInfoPage& page = *_viewMemberInfoPage;
    switch (static_cast<GuildMemberRole>(position)) {
        case GuildMemberRole::Master:
            page.SetActiveMasterButton(shown).SetOnClickMasterAppoint(appoint);
            break;
        case GuildMemberRole::ViceMaster:
            page.SetActiveSubMasterButton(shown).SetOnClickSubMasterAppoint(appoint);
            break;
        case GuildMemberRole::Elder:
            page.SetActiveElderButton(shown).SetOnClickElderAppoint(appoint);
            break;
        case GuildMemberRole::Senior:
            page.SetActiveSeniorButton(shown).SetOnClickSeniorAppoint(appoint);
            break;
        default:
            page.SetActiveRegularButton(shown).SetOnClickRegularAppoint(appoint);
            break;
    }
}

void UIGuildMemberDetailPopup::ConfirmAppoint(int position) {
    const std::string message = Localization::Dev(APPOINT_CONFIRM_TEXT, _guildMemberUnitDto.characterNickname,
                                                  Localization::Dev(PositionName(position)));
    UIConfirmPopupManager::CreateConfirmPopup(
        message, BtnType::TWO_BTN,
        {.onLeftClick = Callback(this, [this, position] { (void)AsyncChangePosition(position); })});
}

void UIGuildMemberDetailPopup::ConfirmKickOut() {
    const std::string message =
        Localization::Dev(KICK_OUT_CONFIRM_TEXT, _guildMemberUnitDto.characterNickname);
    UIConfirmPopupManager::CreateConfirmPopup(
        message, BtnType::TWO_BTN, {.onLeftClick = Callback(this, [this] { (void)AsyncKickOut(); })});
}

bool UIGuildMemberDetailPopup::PassesClickGuard() {
    return GuildMemberRows::PassesClickGuard(*LastClickTime, CLICK_GAP_SECONDS);
}

Task<> UIGuildMemberDetailPopup::AsyncChangePosition(int position) {
    const bool isMaster = position == static_cast<int>(GuildMemberRole::Master);
    if (!isMaster && HeldCount(position) >= GuildCalls::GetGuildRoleData(position).maxAmount) {
        UINoticeManager::ShowDefaultNotice(POSITION_FULL_TEXT);
        co_return;
    }
    if (!PassesClickGuard()) {
        co_return;
    }
    const vantel::GuildMemberUnitDto member = _guildMemberUnitDto;
    const vantel::ResponseBase answer =
        co_await Guild().AsyncChangePosition(Guild().GuildId(), member.characterId, position);
    if (answer.IsSuccess()) {
        ChatSender::SendGuildSystemMessage(member.characterNickname, POSITION_CHANGED_FORM, member.guildId,
                                           position);
    }
    AfterAction();
}

Task<> UIGuildMemberDetailPopup::AsyncKickOut() {
    if (!PassesClickGuard()) {
        co_return;
    }
    const vantel::GuildMemberUnitDto member = _guildMemberUnitDto;
    const vantel::ResponseBase answer = co_await Guild().AsyncKickOut(Guild().GuildId(), member.characterId);
    if (answer.IsSuccess()) {
        ChatSender::SendGuildSystemMessage(member.characterNickname, EXPELLED_FORM, member.guildId,
                                           NO_POSITION);
    }
    AfterAction();
}

void UIGuildMemberDetailPopup::AfterAction() {
    PopPanel();
    const Ref<UIGuildPanel> panel = UIManagedPanel::Get<UIGuildPanel>();
    const Ref<UIGuildMemberListPopup> list = UIManagedPanel::Get<UIGuildMemberListPopup>();
    if (panel) {
        panel->SetUI(GuildTabType::INFO, [list] {
            if (list) {
                list->RefreshUI();
            }
        });
    }
}

}  // namespace ember
