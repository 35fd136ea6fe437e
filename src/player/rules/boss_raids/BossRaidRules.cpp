/*
 * Keeps the player's boss raid results in the sub-info record and pays for cleared raids. A table
 * of member pointers maps a raid type to its fields, so the getters, the daily reset and the
 * booking share one code path. A clear books the score, works out the reward from that same score,
 * adds the item, logs the activity and asks for an upload. A guild raid is booked the same way but
 * pays no item here, and its best level and damage share sit in fields of their own.
 */
#include "player/rules/boss_raids/BossRaidRules.h"

#include <cmath>

#include "core/log/DebugWrapper.h"
#include "player/PlayerState.h"
#include "player/records/PlayerRecords.h"
#include "player/rules/activity_log/ActivityLogRules.h"
#include "player/rules/boss_raids/BossRaidServices.h"
#include "player/rules/items/ItemRules.h"
#include "player/services/PassBuffServices.h"
#include "tables/StageKinds.h"
#include "tables/shared/PassRows.h"

namespace ember {
namespace {

/// Where the progress of one raid is stored. The guild raid counts no clears.
struct RaidFields {
    BossRaidType type;
    int64_t UserSubInfo::* lastTime;
    double UserSubInfo::* todayScore;
    double UserSubInfo::* bestScore;
    // Null for a raid without a clear count, so every use tests it first.
    int UserSubInfo::* clearCount;
};

constexpr RaidFields RAIDS[] = {
    {BossRaidType::RAID_1, &UserSubInfo::LastBossRaidTime, &UserSubInfo::TodayBossRaidScore,
     &UserSubInfo::BestBossRaidScore, &UserSubInfo::BossRaidClearCount},
    {BossRaidType::RAID_2, &UserSubInfo::LastBossRaidTime2, &UserSubInfo::TodayBossRaidScore2,
     &UserSubInfo::BestBossRaidScore2, &UserSubInfo::BossRaidClearCount2},
    {BossRaidType::RAID_3, &UserSubInfo::LastBossRaidTime3, &UserSubInfo::TodayBossRaidScore3,
     &UserSubInfo::BestBossRaidScore3, &UserSubInfo::BossRaidClearCount3},
    {BossRaidType::RAID_4, &UserSubInfo::LastBossRaidTime4, &UserSubInfo::TodayBossRaidScore4,
     &UserSubInfo::BestBossRaidScore4, &UserSubInfo::BossRaidClearCount4},
    {BossRaidType::RAID_5, &UserSubInfo::LastBossRaidTime5, &UserSubInfo::TodayBossRaidScore5,
     &UserSubInfo::BestBossRaidScore5, &UserSubInfo::BossRaidClearCount5},
    {BossRaidType::RAID_6, &UserSubInfo::LastBossRaidTime6, &UserSubInfo::TodayBossRaidScore6,
     &UserSubInfo::BestBossRaidScore6, &UserSubInfo::BossRaidClearCount6},
    {BossRaidType::RAID_100, &UserSubInfo::LastBossRaidTime100, &UserSubInfo::TodayBossRaidScore100,
     &UserSubInfo::BestBossRaidScore100, &UserSubInfo::BossRaidClearCount100},
    {BossRaidType::GUILD_RAID_1, &UserSubInfo::LastGuildBossRaidTime1, &UserSubInfo::TodayGuildBossRaidScore1,
     &UserSubInfo::BestGuildBossRaidScore1, nullptr},
};

// Searches the table for the type. An unlisted type is logged and gives null, so callers test the
// result before they apply its member pointers.
const RaidFields* FieldsOfRaid(BossRaidType type) {
    const auto found = std::ranges::find(RAIDS, type, &RaidFields::type);
    if (found == std::end(RAIDS)) {
        DebugWrapper::LogErrorFormat("{0} 은 정의되지 않은 레이드 타입", type);
        return nullptr;
    }
    // The iterator of a plain array is a pointer, and the table is static, so the result stays
    // valid.
    return found;
}

// The division drops the time of day, so two times of one day give the same number. With T ticks
// in a day, 3T and 4T - 1 both give 3, and 4T gives 4.
int64_t DayNumberOf(int64_t ticks) {
    return ticks / TimeSpan::TICKS_PER_DAY;
}

constexpr double FIRE_DEBUFF = 50;
constexpr double WATER_DEBUFF = 50;
constexpr double EARTH_DEBUFF = 1000;
constexpr double WIND_DEBUFF = 50;

}  // namespace

BossRaidRules& PlayerState::BossRaids() {
    return Rule<BossRaidRules>();
}

// Reads the stored figure without a look at its day, so an earlier day's score shows until
// `InitTodayBossRaidScore` has run.
double BossRaidRules::GetTodayBossRaidScore(BossRaidType type) const {
    const RaidFields* fields = FieldsOfRaid(type);
    return fields ? records.userSubDataInfo.*fields->todayScore : 0;
}

int BossRaidRules::GetTodayBossRaidClearCount(BossRaidType type) const {
    const RaidFields* fields = FieldsOfRaid(type);
    // Two things can be absent: the raid itself, or the count of a known raid. Applying a null
    // member pointer would be undefined behaviour.
    return fields && fields->clearCount ? records.userSubDataInfo.*fields->clearCount : 0;
}

int64_t BossRaidRules::GetLastBossRaidTime(BossRaidType type) const {
    const RaidFields* fields = FieldsOfRaid(type);
    return fields ? records.userSubDataInfo.*fields->lastTime : 0;
}

double BossRaidRules::GetBestBossRaidScore(BossRaidType type) const {
    const RaidFields* fields = FieldsOfRaid(type);
    return fields ? records.userSubDataInfo.*fields->bestScore : 0;
}

void BossRaidRules::InitTodayBossRaidScore(BossRaidType type) {
    UserSubInfo& info = records.userSubDataInfo;
    // Only a play of today keeps today's figures: a save may date the last one on any day, even a later one.
    const RaidFields* fields = FieldsOfRaid(type);
    if (fields && DayNumberOf(info.*fields->lastTime) == DayNumberOf(services.ServerTimeTick())) {
        return;
    }

    // The best score and the time of the last play stay as they are. Until a new play is booked, a
    // further call therefore comes here again and writes the same zeros.
    if (fields) {
        info.*fields->todayScore = 0;
    }
    if (fields && fields->clearCount) {
        info.*fields->clearCount = 0;
    }
    services.Save(LocalSaveDataType::SUB_DATA);
}

void BossRaidRules::SetBossRaidScore(BossRaidType type, double score, int clearCount) {
    if (const RaidFields* fields = FieldsOfRaid(type)) {
        UserSubInfo& info = records.userSubDataInfo;
        // The old value is taken as today's, so `InitTodayBossRaidScore` has to run first after a
        // change of day. Without it, yesterday's 900 would beat today's 400, and the new time
        // below would then mark it as today's.
        info.*fields->todayScore = std::max(info.*fields->todayScore, score);
        info.*fields->bestScore = std::max(info.*fields->bestScore, score);
        // Set even when the score beats nothing, because the daily reset compares the day of this
        // time.
        info.*fields->lastTime = services.ServerTimeTick();
        if (fields->clearCount) {
            info.*fields->clearCount += clearCount;
        }
    }
    services.Save(LocalSaveDataType::SUB_DATA);
}

// Books nothing, so it can also serve as a preview. The rate is read at the time of the call.
BossRaidReward BossRaidRules::GetBossRaidReward(BossRaidType type, double score) const {
    using CommonGame::RaidReward;
    const RaidReward reward = CommonGame::GetBossRaidRewardValueByScore(type, score).value_or(RaidReward{});
    const float rate = services.Of<PassBuffServices>().GetSeasonPassBuffValue(
        vantel::SeasonPassType::BossRaid, vantel::BuffType::BOSSRAID_REWARD_UP);
    // The bonus is rounded down to a whole count. A reward of 15 at a rate of 0.5 gives floor(7.5)
    // = 7, so `rewardValue` is 22 and `bonusCount` is 7.
    const Decimal bonus(std::floor(reward.rewardValue.ToDouble() * rate));
    return {.rewardId = reward.rewardId, .rewardValue = reward.rewardValue + bonus, .bonusCount = bonus};
}

void BossRaidRules::ClearBossRaid(BossRaidType type, double score, int64_t& rewardId, Decimal& rewardValue,
                                  Decimal& bonusCount) {
    SetBossRaidScore(type, score, 1);

    const BossRaidReward reward = GetBossRaidReward(type, score);
    rewardId = reward.rewardId;
    bonusCount = reward.bonusCount;
    rewardValue = reward.rewardValue;

    state.Items().AddItemCount(rewardId, rewardValue, LogSourceType::boss_raid);
    state.ActivityLog().AddUserActivityLog(ActivityType::BOSS_RAID_CONFIRM_COUNT, 1);
    services.Of<BossRaidServices>().CountBossRaidClear();
    // Asked for last, so that it follows the booking, the item and the log entry.
    services.SaveChangedDataToServer(PlayerServices::CERTAIN_UPLOAD, {});
}

// Passes 0 clears and hands out no item. The clear is not reported to `BossRaidServices` either.
void BossRaidRules::ClearGuildBossRaid(BossRaidType type, double score) {
    SetBossRaidScore(type, score, 0);
    state.ActivityLog().AddUserActivityLog(ActivityType::BOSS_RAID_CONFIRM_COUNT, 1);
    services.SaveChangedDataToServer(PlayerServices::CERTAIN_UPLOAD, {});
}

int BossRaidRules::GetGuildBossBestLevel() const {
    return records.userSubDataInfo.BestGuildBossLevel;
}

// Stores whatever it is given, even a lower level. The comparison with the old best is made in
// `RecordGuildBossBest`.
void BossRaidRules::SetGuildBossBestLevel(int level) {
    records.userSubDataInfo.BestGuildBossLevel = level;
    services.Save(LocalSaveDataType::SUB_DATA);
}

double BossRaidRules::GetBestGuildBossDamagePercent() const {
    return records.userSubDataInfo.BestGuildBossDamagePercent;
}

void BossRaidRules::SetBestGuildBossDamagePercent(double percent) {
    records.userSubDataInfo.BestGuildBossDamagePercent = percent;
    services.Save(LocalSaveDataType::SUB_DATA);
}

// The level counts before the damage. With a best of level 5 at 80 percent, level 6 at 10 percent
// stores 6 and 10, level 5 at 90 stores only the 90, and level 4 stores nothing. The percent may
// drop with a new level because it belongs to the stored level.
void BossRaidRules::RecordGuildBossBest(int bossLevel, double damagePercent) {
    const int best = GetGuildBossBestLevel();
    if (best < bossLevel) {
        SetGuildBossBestLevel(bossLevel);
        SetBestGuildBossDamagePercent(damagePercent);
    } else if (best == bossLevel && GetBestGuildBossDamagePercent() < damagePercent) {
        SetBestGuildBossDamagePercent(damagePercent);
    }
}

// Reads no player state. An element outside the four cases gets 0.
double BossRaidRules::GetOrdealStageDebuffValue(ElementType elementType) {
    switch (elementType) {
        case ElementType::FIRE:
            return FIRE_DEBUFF;
        case ElementType::WATER:
            return WATER_DEBUFF;
        case ElementType::EARTH:
            return EARTH_DEBUFF;
        case ElementType::WIND:
            return WIND_DEBUFF;
        default:
            return 0;
    }
}

}  // namespace ember
