#include "screens/guild/UIGuildMemberListPopup.h"

#include <algorithm>
#include <cmath>

#include "core/texts/Localization.h"
#include "core/time/KoreanTime.h"
#include "core/time/TimeLeft.h"
#include "core/time/TimeManager.h"
#include "engine/base/Clock.h"
#include "engine/scene/Bindings.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Button.h"
#include "screens/guild/UIGuildMemberDetailPopup.h"
#include "screens/guild/ViewGuildMemberSlot.h"
#include "screens/profiles/UIEnemyCharacterInfoPopup.h"
#include "session/QXVantelManager.h"
#include "session/guild/GuildCalls.h"
#include "tables/types/PromotionType.h"
#include "tables/wording/Icons.h"
#include "ui/lists/UIReuseScrollView.h"
#include "ui/panels/UIPanelStackManager.h"

namespace ember {
namespace {

constexpr TextId STAGE_TEXT{3838};
constexpr double ACTIVE_MINUTES = 1;
constexpr int POSITION_WEIGHT = 10'000'000;
constexpr int CONTRIBUTION_WEIGHT = 10'000;
constexpr int ACTIVE_BONUS = 10'000'000;
constexpr double INACTIVE_TICK_SCALE = 1e-14;

/// The weights of an active member wrap as a 32-bit sum would, so a huge contribution orders as it always
/// has.
int32_t WrappedActiveScore(int position, int weeklyContributionPoint, int stage) {
    const auto sum = static_cast<uint32_t>(position) * POSITION_WEIGHT +
                     static_cast<uint32_t>(weeklyContributionPoint) * CONTRIBUTION_WEIGHT +
                     static_cast<uint32_t>(stage) + ACTIVE_BONUS;
    return static_cast<int32_t>(sum);
}

bool ContainsRole(const std::vector<vantel::GuildMemberRole>& roles, int position) {
    return std::ranges::find(roles, static_cast<vantel::GuildMemberRole>(position)) != roles.end();
}

}  // namespace

namespace GuildMemberRows {

double ActivitySortKey(int position, int weeklyContributionPoint, int stage,
                       const std::string& lastUpdateTimeUtc, DateTime nowKst) {
    const DateTime lastUpdate = GameExtensions::ToDateTime(lastUpdateTimeUtc);
    const double minutes = (nowKst - GameExtensions::ConvertUtcToKST(lastUpdate)).TotalMinutes();
    if (minutes < ACTIVE_MINUTES) {
        return 60 - minutes +
               static_cast<double>(WrappedActiveScore(position, weeklyContributionPoint, stage));
    }
    return static_cast<double>(lastUpdate.Ticks()) * INACTIVE_TICK_SCALE;
}

bool PassesClickGuard(std::optional<DateTime>& last, float gapSeconds) {
    const DateTime now = Clock::Now();
    if (!last) {
        last = now.AddSeconds(-gapSeconds);
    }
    if (std::abs((now - *last).TotalSeconds()) < gapSeconds) {
        return false;
    }
    last = now;
    return true;
}

std::string StageText(int stage) {
    return Localization::Dev(STAGE_TEXT, stage);
}

std::string StateText(const std::string& lastUpdateTimeUtc) {
    const DateTime kst = GameExtensions::ConvertUtcToKST(GameExtensions::ToDateTime(lastUpdateTimeUtc));
    return KvUtill::GetUserLastUpdateStateString(kst);
}

std::string PortraitOf(int appearanceType) {
    return CommonUI::GetPromotionIcon(static_cast<PromotionType>(appearanceType));
}

void OpenProfile(int characterId) {
    UIEnemyCharacterInfoPopup::OpenUserInfo(characterId, QXVantelManager::Instance().CharacterServer(),
                                            false);
}

}  // namespace GuildMemberRows

REGISTER_COMPONENT(UIGuildMemberListPopup);

void UIGuildMemberListPopup::Bind(Bindings& b) {
    UIManagedPanel::Bind(b);
    b("_reuseScrollView", _reuseScrollView);
    b("_buttonClose", _buttonClose);
    b("_goEmptyGuide", _goEmptyGuide);
}

void UIGuildMemberListPopup::OnOpen() {
    Init();
    RefreshUI();
}

void UIGuildMemberListPopup::Init() {
    if (_init) {
        return;
    }
    _init = true;
    lastMemberCount = -1;
    _buttonClose->SetOnClick(this, [] { PopPanel(); });
}

double UIGuildMemberListPopup::SortKey(const vantel::GuildMemberUnitDto& member, DateTime nowKst) {
    return GuildMemberRows::ActivitySortKey(member.position, member.weeklyContributionPoint, member.stage,
                                            member.lastUpdateTime, nowKst);
}

void UIGuildMemberListPopup::RefreshUI() {
    const auto& guild = QXVantelManager::Instance().Of<GuildCalls>().MyGuildDto();
    guildMemberList = guild ? guild->guildMembers : std::vector<vantel::GuildMemberUnitDto>{};
    const DateTime now = TimeManager::ServerTimeKstNow();
    std::ranges::stable_sort(
        guildMemberList, std::greater<>(),
        [now](const vantel::GuildMemberUnitDto& member) { return SortKey(member, now); });
    const int count = OnGetMemberItemCount();
    _goEmptyGuide->SetActive(count == 0);
    if (lastMemberCount < 0 || count != lastMemberCount) {
        lastMemberCount = count;
        _reuseScrollView->Init<ViewGuildMemberSlot>(this, &UIGuildMemberListPopup::OnUpdateMemberItem,
                                                    &UIGuildMemberListPopup::OnGetMemberItemCount);
    }
    _reuseScrollView->Refresh(true);
}

int UIGuildMemberListPopup::OnGetMemberItemCount() const {
    return static_cast<int>(guildMemberList.size());
}

void UIGuildMemberListPopup::OnUpdateMemberItem(int index, ViewGuildMemberSlot& row) {
    if (index < 0 || index >= OnGetMemberItemCount()) {
        row.SetActive(false);
        return;
    }
    const vantel::GuildMemberUnitDto member = guildMemberList[index];
    const GuildCalls& guild = QXVantelManager::Instance().Of<GuildCalls>();
    const bool isMe = member.characterId == QXVantelManager::Instance().CharacterId();
    const bool isMaster = member.position == static_cast<int>(vantel::GuildMemberRole::Master);
    const bool canManage =
        ContainsRole(guild.MyGuildRoleData().controlAbleRoles, member.position) && !isMe && !isMaster;
    row.SetTextUserName(member.characterNickname)
        .SetTextScore(std::to_string(member.weeklyContributionPoint))
        .SetTextPosition(Localization::Dev(GuildCalls::GetGuildRoleData(member.position).lmk))
        .SetTextStage(GuildMemberRows::StageText(member.stage))
        .SetTextState(GuildMemberRows::StateText(member.lastUpdateTime))
        .SetActiveManagementButton(canManage)
        .SetOnClickManagement([member] { PushPanel<UIGuildMemberDetailPopup>(member); })
        .SetActiveConfirmButton(false)
        .SetActiveRejectButton(false)
        .SetOnClickProfile([id = member.characterId] { GuildMemberRows::OpenProfile(id); })
        .SetImageProfile(GuildMemberRows::PortraitOf(member.appearanceType))
        .SetActive(true);
}

}  // namespace ember
