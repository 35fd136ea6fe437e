/*
 * Works out the weekly opening time and answers questions about the player's season, day and
 * monsters from the last server answer and the shared tables. `UpdateStatus` replaces that answer
 * whole, and the getters read it through `UserStatus` and `Season`, which give null when a part is
 * absent, so each getter picks its own fallback. Monsters are built by `Of`, which joins the
 * server's numbers with table rows; their attack check then draws on the shared status cache.
 * Times are compared in KST, so server texts in UTC are converted first.
 */
#include "core/time/TimeLeft.h"
#include "core/time/TimeManager.h"
#include "player/models/world_battle_field/WorldBattleField.h"
#include "tables/ports/SharedData.h"
#include "tables/shared/SharedStaticDataWrapper.h"
#include "tables/shared/WorldBattleFieldRows.h"

namespace ember::Player {

namespace {

constexpr int DAYS_PER_WEEK = 7;
constexpr std::string_view OPEN_TIME_PATTERN = "HH:mm";

DateTime Now() {
    return TimeManager::ServerTimeKstNow();
}

const vantel::BattleFieldConstData& BattleFieldRules() {
    return *SharedData().battleFieldConstData;
}

}  // namespace

// The range check comes before the subtraction, so one added week is enough to bring a negative
// difference back into the week. If today is day 5 and the table says day 2, the difference is -3,
// which becomes 4 days ahead.
std::optional<DateTime> WorldBattleField::GetOpenDateTime() {
    const vantel::WorldBattleFieldConstData& rules = *SharedData().worldBattleFieldConstData;
    const std::optional<DateTime> openTime = DateTime::TryParseExact(rules.openTime, OPEN_TIME_PATTERN);
    // A day off the week or a time off its pattern names no opening; no caller has to catch it.
    if (rules.openWeekDay < 0 || rules.openWeekDay >= DAYS_PER_WEEK || !openTime) {
        return std::nullopt;
    }
    // Cut to midnight, because the opening's time of day is added on top below.
    const DateTime today = Now().Date();
    int daysAhead = rules.openWeekDay - static_cast<int>(today.DayOfWeek());
    // Zero stays zero, so on the opening day itself the result does not jump to next week.
    if (daysAhead < 0) {
        daysAhead += DAYS_PER_WEEK;
    }
    // Only the time of day is taken from the parsed value; its date part means nothing here.
    return today + TimeSpan::FromDays(daysAhead) + openTime->TimeOfDay();
}

void WorldBattleField::StatusCache::UpdateStatus(
    std::optional<vantel::ResponseGetWorldBattleFieldStatus> status) {
    lastStatus = std::move(status);
}

// Points into `lastStatus`, so the pointer must not be kept across an `UpdateStatus`.
const vantel::WorldBattleFieldStatusDto* WorldBattleField::StatusCache::UserStatus() const {
    return lastStatus && lastStatus->userStatus ? &*lastStatus->userStatus : nullptr;
}

const vantel::WorldBattleFieldSeasonStatusDto* WorldBattleField::StatusCache::Season() const {
    return lastStatus && lastStatus->seasonStatus ? &*lastStatus->seasonStatus : nullptr;
}

int WorldBattleField::StatusCache::GroupId() const {
    const vantel::WorldBattleFieldSeasonStatusDto* season = Season();
    return season ? season->groupId : -1;
}

std::vector<int> WorldBattleField::StatusCache::GroupServers() const {
    const vantel::WorldBattleFieldSeasonStatusDto* season = Season();
    return season ? season->groupServers : std::vector<int>();
}

DateTime WorldBattleField::StatusCache::SeasonStartTime() const {
    const vantel::WorldBattleFieldSeasonStatusDto* season = Season();
    return season ? GameExtensions::KstOfUtcTextOrNow(season->startTime) : Now();
}

DateTime WorldBattleField::StatusCache::SeasonEndTime() const {
    const vantel::WorldBattleFieldSeasonStatusDto* season = Season();
    return season ? GameExtensions::KstOfUtcTextOrNow(season->endTime) : Now();
}

// Without a season both operands are the current time, read separately, so the result is close to
// zero but need not be exactly zero.
TimeSpan WorldBattleField::StatusCache::LeftTimeUntilReset() const {
    return SeasonEndTime() - Now();
}

bool WorldBattleField::StatusCache::IsCalculate() const {
    // One reading of the clock, so that a season without times never reads as running.
    const DateTime now = Now();
    // Without a season the start falls back to a clock reading taken after `now`, so `>=` holds
    // even when the two are equal. With `>` an equal reading would pass as a running season.
    return SeasonStartTime() >= now || SeasonEndTime() < now;
}

// Zero without a user status, which makes `CheckEnterCount` refuse entry.
int WorldBattleField::StatusCache::LeftCount() const {
    const vantel::WorldBattleFieldStatusDto* status = UserStatus();
    return status ? status->dailyPlayableCount : 0;
}

// Falls back to the table's limit, not to zero. `HasBattlePass` relies on this: its strict
// comparison then sees equal numbers and reports no pass.
int WorldBattleField::StatusCache::MaxCount() const {
    const vantel::WorldBattleFieldStatusDto* status = UserStatus();
    return status ? status->dailyMaxPlayableCount : BattleFieldRules().dailyLimit;
}

int WorldBattleField::StatusCache::MaxSeconds() const {
    const vantel::WorldBattleFieldStatusDto* status = UserStatus();
    return status ? status->dailyMaxPlayableSeconds : BattleFieldRules().userTimeLimit;
}

int WorldBattleField::StatusCache::DailyPlayableSeconds() const {
    const vantel::WorldBattleFieldStatusDto* status = UserStatus();
    return status ? status->dailyPlayableSeconds : 0;
}

// With a daily limit of 3, a maximum of 5 means a pass and a maximum of 3 means none.
bool WorldBattleField::StatusCache::HasBattlePass() const {
    const std::shared_ptr<StatusCache>& current = *LastStatusCache;
    return current && current->MaxCount() > BattleFieldRules().dailyLimit;
}

// Passes null when there is no user status, so `CorrectionOf` has to accept null.
int WorldBattleField::StatusCache::GetCorrectionDailyPlayableSeconds() const {
    return BattleField::StatusCache::CorrectionOf(UserStatus());
}

// The base is given no record; the world's own goes into this class's `recordData`, which hides
// any base member of that name.
WorldBattleField::WorldBattleFieldMonsterCache::WorldBattleFieldMonsterCache(
    vantel::BattleFieldMonsterData data, const vantel::WorldBattleFieldMonsterDto& monster,
    vantel::BattleFieldMonsterAttribute attributeData,
    vantel::BattleFieldMonsterDeleteTimeData monsterDeleteTimeData,
    std::optional<vantel::WorldBattleFieldRecordDto> recordData)
    : BattleFieldMonsterCache(std::move(data), monster, std::move(attributeData),
                              std::move(monsterDeleteTimeData), std::nullopt),
      recordData(std::move(recordData)) {}

// The attribute row takes two steps: the monster's region picks the region row, and that row's
// `attributeId` picks the attribute.
std::shared_ptr<WorldBattleField::WorldBattleFieldMonsterCache>
WorldBattleField::WorldBattleFieldMonsterCache::Of(const vantel::WorldBattleFieldMonsterDto& monster,
                                                   std::optional<vantel::WorldBattleFieldRecordDto> record) {
    const vantel::SharedStaticDataWrapper& shared = SharedData();
    const vantel::BattleFieldRegionData& region = shared.worldBattleFieldRegionData.Clamped(monster.region);
    return std::make_shared<WorldBattleFieldMonsterCache>(
        shared.worldBattleFieldMonsterData.Clamped(monster.monsterId), monster,
        shared.worldBattleFieldMonsterAttribute.Clamped(region.attributeId),
        shared.worldBattleFieldMonsterDeleteTimeData.Clamped(monster.disappearedTimeStyle),
        std::move(record));
}

// Call it only when there is a record: `value()` throws on an empty optional, whereas
// `RecordRanking` answers -1.
DateTime WorldBattleField::WorldBattleFieldMonsterCache::RecordCreatedTime() const {
    return GameExtensions::KstOfUtcTextOrNow(recordData.value().createdTime);
}

// Stores the ranking before emitting, so subscribers that read `RankingData` see the new one. An
// empty ranking clears the old one and is announced too.
void WorldBattleField::WorldBattleFieldMonsterCache::UpdateRankingData(
    std::optional<vantel::WorldBattleFieldRankingDto> ranking) {
    rankingData = std::move(ranking);
    if (OnChangeRankingData.HasSubscribers()) {
        OnChangeRankingData.Emit();
    }
}

// Leaves the decision to the base check and supplies the world's entries, seconds and pass in
// place of the battle field's own.
bool WorldBattleField::WorldBattleFieldMonsterCache::CheckIsAttackableWithToast(bool& needCloseMonsterDetail,
                                                                                bool isNotice) const {
    const StatusCache& status = Status();
    return BattleFieldMonsterCache::CheckIsAttackableWithToast(needCloseMonsterDetail, isNotice,
                                                               {.hasEntries = status.CheckEnterCount(),
                                                                .hasSeconds = status.CheckEnterTime(),
                                                                .hasBattlePass = status.HasBattlePass()});
}

}  // namespace ember::Player
