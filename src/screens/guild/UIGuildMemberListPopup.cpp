/*
 * Orders and words the rows of member lists and connects the shared list template to the guild's
 * data. ActivitySortKey turns position, contribution, stage and last activity into one number, and
 * the other row helpers make texts, portraits and a click check. The GuildMemberListSource
 * specializations supply the roster, role texts, control rights and detail popup. They have to
 * stand before the explicit instantiation at the end, which uses them.
 */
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
#include "screens/guild/MemberListPopupImpl.h"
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
    // Position 2 with 30 weekly points at stage 150 gives 20,000,000 + 300,000 + 150 + 10,000,000
    // = 30,300,150. One position step weighs as much as 1,000 weekly points.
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
    // The stored time is UTC and `nowKst` is Korean time, so it is converted before the
    // subtraction; otherwise the zones' offset would count as idle time.
    const double minutes = (nowKst - GameExtensions::ConvertUtcToKST(lastUpdate)).TotalMinutes();
    if (minutes < ACTIVE_MINUTES) {
        // The more recent of two equal scores leads: 0.25 minutes ago adds 59.75, 0.75 minutes ago
        // adds 59.25.
        return 60 - minutes +
               static_cast<double>(WrappedActiveScore(position, weeklyContributionPoint, stage));
    }
    // The scale keeps later times larger yet small beside the active bonus: even the largest
    // signed 64-bit tick count gives only about 92,234.
    return static_cast<double>(lastUpdate.Ticks()) * INACTIVE_TICK_SCALE;
}

bool PassesClickGuard(std::optional<DateTime>& last, float gapSeconds) {
    const DateTime now = Clock::Now();
    // The first action is dated one gap back, so the test below lets it through.
    if (!last) {
        last = now.AddSeconds(-gapSeconds);
    }
    // The absolute difference lets actions pass again after the clock was set back by more than
    // the gap. A refused action leaves `last` alone, so repeated taps do not prolong the wait.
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

// Returns a copy, which the caller may reorder without touching the session's record; it is empty
// without a guild.
template <>
std::vector<vantel::GuildMemberUnitDto> GuildMemberListSource::Roster() {
    const auto& guild = QXVantelManager::Instance().Of<GuildCalls>().MyGuildDto();
    return guild ? guild->guildMembers : std::vector<vantel::GuildMemberUnitDto>{};
}

template <>
std::string GuildMemberListSource::PositionText(int position) {
    return Localization::Dev(GuildCalls::GetGuildRoleData(position).lmk);
}

template <>
bool GuildMemberListSource::MayControl(int position) {
    const GuildCalls& guild = QXVantelManager::Instance().Of<GuildCalls>();
    return ContainsRole(guild.MyGuildRoleData().controlAbleRoles, position);
}

template <>
std::string GuildMemberListSource::ScoreText(const Member& member) {
    return std::to_string(member.weeklyContributionPoint);
}

template <>
void GuildMemberListSource::OpenDetail(const Member& member) {
    PushPanel<UIGuildMemberDetailPopup>(member);
}

template class MemberListPopup<GuildMemberListSource>;
REGISTER_COMPONENT(UIGuildMemberListPopup);

}  // namespace ember
