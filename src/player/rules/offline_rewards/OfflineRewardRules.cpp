/*
 * Turns time away from the game into kills on a stage, and the kills into gold, items and
 * experience. RefreshTotalOfflineTimeMin adds the gap since the saved last connection to a saved
 * total of minutes; ReceiveOfflineReward pays that total through Grant and then empties it. The
 * server's clock measures the gap, and after a stay in the background the stopped time noted by
 * ReturnFromBackground limits it. RefreshTotalOfflineTimeMin has to run before
 * RefreshLastConnectedGameTime, which overwrites the time it measures from. Drops are worked out
 * as averages, not drawn kill by kill.
 */
#include "player/rules/offline_rewards/OfflineRewardRules.h"

#include <cmath>
#include <utility>

#include "engine/async/Time.h"
#include "engine/base/Clock.h"
#include "player/PlayerState.h"
#include "player/records/PlayerRecords.h"
#include "player/rules/character/CharacterRules.h"
#include "player/rules/equipment/EquipmentRules.h"
#include "player/rules/events/UserEventRules.h"
#include "player/rules/items/ItemRules.h"
#include "player/rules/offline_rewards/OfflineRewardServices.h"
#include "player/rules/stages/StageRewardRules.h"
#include "player/rules/stages/StageRules.h"
#include "player/rules/stats/TotalStatRules.h"
#include "tables/GameVariables.h"
#include "tables/TableManager.h"
#include "tables/ports/SharedData.h"
#include "tables/rows/ItemRows.h"
#include "tables/rows/StageRows.h"
#include "tables/shared/NotificationRows.h"
#include "tables/shared/SharedStaticDataWrapper.h"

namespace ember {
namespace {

constexpr double LEAST_MINUTES_AWAY = 2.0;
constexpr float SECONDS_PER_KILL = 0.65f;
// At level 400 a kill takes 0.65 - 0.1 = 0.55 seconds; from level 1200 on it stays at the floor of
// 0.35.
constexpr float FASTER_PER_LEVEL = -0.25f / 1000;
constexpr float FASTEST_SECONDS_PER_KILL = 0.35f;
constexpr int SECONDS_PER_MINUTE = 60;
constexpr int KILLS_PER_ROUND_BOSS = 10;
constexpr int REMINDER_SLACK_MINUTES = 2;
constexpr Decimal BASE_MONSTER_EXP = 100;

const StageInfoData* StageOf(int64_t stageId) {
    return TableManager::StageInfoTable().GetValue(stageId);
}

// The empty list is static because a reference to it is returned; a group that the table lacks
// then drops nothing.
const std::vector<const DropInfoData*>& DropsOf(int64_t groupNo) {
    static const std::vector<const DropInfoData*> none;
    const auto* drops = TableManager::CachedDropInfoTable().GetValue(groupNo);
    return drops ? *drops : none;
}

}  // namespace

// The extra alone, without the amount it is added to, rounded down: 25 percent of 150 is 37.5 and
// gives 37.
double OfflineRewardRules::BonusOf(double amount, double percent) {
    return std::floor(amount * percent / 100);
}

OfflineRewardRules& PlayerState::OfflineRewards() {
    return Rule<OfflineRewardRules>();
}

void OfflineRewardRules::RefreshLastConnectedGameTime() {
    const int64_t now = services.ServerTimeTick();
    // A time of 0 is taken as no answer from the server; storing it would lose the moment the next
    // absence is measured from.
    if (now == 0) {
        return;
    }
    records.userSubDataInfo.LastConnectedGameTime = now;
    services.Save(LocalSaveDataType::SUB_DATA);
}

void OfflineRewardRules::RefreshTotalOfflineTimeMin() {
    const int64_t last = records.userSubDataInfo.LastConnectedGameTime;
    const int64_t now = services.ServerTimeTick();
    // Leaves the flag alone while a time is missing, so a later call can still count the absence.
    // Once set, the flag keeps the same absence from being added twice, until ReturnFromBackground
    // clears it.
    if (last == 0 || now == 0 || refreshOfflineReward) {
        return;
    }
    refreshOfflineReward = true;
    if (last < 1) {
        return;
    }
    double minutes = TimeSpan(now - last).TotalMinutes();
    // Back from the background, only the time stopped there counts: not the play before or after it.
    if (const std::optional<TimeSpan> stopped = std::exchange(stoppedInBackground, std::nullopt)) {
        minutes = std::min(minutes, stopped->TotalMinutes());
    }
    // An absence of exactly 2 minutes counts for nothing, while 2.5 minutes add 2. A negative gap,
    // with the server's time behind the saved one, ends here too.
    if (minutes > LEAST_MINUTES_AWAY) {
        AddTotalOfflineTimeMin(static_cast<int>(minutes));
    }
}

void OfflineRewardRules::LeaveForBackground() {
    leave = Leave{.deviceTime = Clock::UtcNow(), .runSeconds = Time::UnscaledTime()};
}

void OfflineRewardRules::ReturnFromBackground() {
    const std::optional<Leave> left = std::exchange(leave, std::nullopt);
    if (!left) {
        return;
    }
    // The device's clock, which an answer's whole-second date does not move; the server's time, at the next
    // answer, bounds it. Frames that ran meanwhile were play. The next frame, which brings the stopped time,
    // has not begun yet.
    const TimeSpan gone = std::max(Clock::UtcNow() - left->deviceTime, TimeSpan());
    const TimeSpan ran = TimeSpan::FromSeconds(Time::UnscaledTime() - left->runSeconds);
    // Away for 30 minutes by the device's clock, with 1 minute of frames run meanwhile, leaves 29
    // stopped minutes.
    const TimeSpan stopped = std::max(gone - ran, TimeSpan());
    const TimeSpan mostCounted = TimeSpan::FromMinutes(GameVariables::MaxOfflineRewardTimeMin);
    // Adds up, since the player may leave and return several times before
    // RefreshTotalOfflineTimeMin has a server time and takes the sum.
    stoppedInBackground = std::min(stoppedInBackground.value_or(TimeSpan()) + stopped, mostCounted);
    refreshOfflineReward = false;
}

void OfflineRewardRules::AddTotalOfflineTimeMin(int minute) {
    // Summed in 64 bits, so that a large `minute` can't overflow before the clamp.
    const int64_t total = int64_t{GetTotalOfflineTimeMin()} + minute;
    records.userSubDataInfo.TotalOfflineTimeMin =
        static_cast<int>(std::clamp<int64_t>(total, 0, GameVariables::MaxOfflineRewardTimeMin));
    ScheduleFullReminder();
    services.Raise(UIEventType::UPDATE_OFFLINE_REWARD);
    services.Save(LocalSaveDataType::SUB_DATA);
}

/// At the configured time of day once the time is full, else a little after it fills up.
void OfflineRewardRules::ScheduleFullReminder() {
    const auto rows = SharedData().localPush.Rows();
    const auto row =
        std::ranges::find(rows, vantel::LocalPushType::OffLineRewardMax, &vantel::LocalPush::type);
    if (row == rows.end() || !row->isActivated) {
        services.Of<OfflineRewardServices>().WithdrawReminder();
        return;
    }

    isReminderPlanned = true;
    const int remaining = GameVariables::MaxOfflineRewardTimeMin - GetTotalOfflineTimeMin();
    TimeSpan delay = TimeSpan::FromMinutes(remaining + REMINDER_SLACK_MINUTES);
    if (remaining < 1) {
        const DateTime now = services.ServerTimeKstNow();
        DateTime fire =
            now.Date() + TimeSpan(0, static_cast<int>(row->hour % 24), static_cast<int>(row->minute), 0);
        // When today's time has passed, the next day's is used: at 14:00 a row set to 12:30 gives
        // a delay of 22 hours 30 minutes.
        if (fire < now) {
            fire += TimeSpan::FromDays(1);
        }
        delay = fire - now;
    }
    services.Of<OfflineRewardServices>().ScheduleReminder(*row, delay);
}

// Replans only where a reminder was planned before, so it doesn't start the first one.
void OfflineRewardRules::RefreshFullReminder() {
    if (isReminderPlanned) {
        ScheduleFullReminder();
    }
}

int OfflineRewardRules::GetTotalOfflineTimeMin() const {
    // A save is outside input: it pays for no more than the longest time away, and never for less than none.
    return std::clamp(records.userSubDataInfo.TotalOfflineTimeMin, 0, GameVariables::MaxOfflineRewardTimeMin);
}

void OfflineRewardRules::ClearTotalOfflineTimeMin() {
    records.userSubDataInfo.TotalOfflineTimeMin = 0;
    services.Raise(UIEventType::UPDATE_OFFLINE_REWARD);
    // Unless the emptied time is saved, a restart pays it out again.
    services.Save(LocalSaveDataType::SUB_DATA);
}

// Ten minutes at level 0 are 600 / 0.65, rounded down to 923 kills. The clamp turns negative
// minutes into none and bounds the product with 60.
int OfflineRewardRules::GetOffineMonsterKillCount(int offlineMin) const {
    const auto level = static_cast<float>(state.Character().GetUserLevel());
    const float secondsPerKill =
        std::max(SECONDS_PER_KILL + level * FASTER_PER_LEVEL, FASTEST_SECONDS_PER_KILL);
    const int counted = std::clamp(offlineMin, 0, MOST_MINUTES_AT_ONCE);
    return static_cast<int>(std::floor(static_cast<float>(counted * SECONDS_PER_MINUTE) / secondsPerKill));
}

void OfflineRewardRules::AddOfflineRewardToMap(DropItemMap& dropItemMap,
                                               const std::vector<const DropInfoData*>& dropList,
                                               int goldPerMonster, int killCount) const {
    const StageRewardRules& rewards = state.StageRewards();
    if (goldPerMonster > 0) {
        const Decimal gold = Decimal(rewards.GetTotalDropGoldAmount(goldPerMonster, true)) * killCount;
        dropItemMap[GameVariables::GoldItemId] += gold;
    }
    for (const DropInfoData* drop : dropList) {
        const float chance = rewards.GetTotalDropItemChance(drop->Chance, true);
        // Whole-number division: a range of 1 to 2 averages 1. With a final chance of 5 percent,
        // 900 kills and a range of 2 to 4, the count is 0.05 * 900 * 3 = 135; a fraction would be
        // cut off.
        const int average = (drop->MinCount + drop->MaxCount) / 2;
        const auto count =
            static_cast<int64_t>(chance / 100 * static_cast<float>(killCount) * static_cast<float>(average));
        dropItemMap[drop->ItemId] += count;
    }
}

// Bosses are taken out of the kills, not added to them. With Round 5 one kill in 50 is a boss, so
// 923 kills split into 18 bosses and 905 normal ones; a Round of 0 has no boss.
OfflineRewardRules::Kills OfflineRewardRules::KillsAt(const StageInfoData& stage, int offlineMin) const {
    const int kills = GetOffineMonsterKillCount(offlineMin);
    const int perBoss = stage.Round * KILLS_PER_ROUND_BOSS;
    const int bossKills = perBoss == 0 ? 0 : kills / perBoss;
    return {.normal = kills - bossKills, .boss = bossKills};
}

void OfflineRewardRules::AddDropsOf(const StageInfoData& stage, Kills kills, DropItemMap& dropItemMap) const {
    AddOfflineRewardToMap(dropItemMap, DropsOf(stage.DropItemGroupNo), stage.DropGold, kills.normal);
    AddOfflineRewardToMap(dropItemMap, DropsOf(stage.BossDropItemGroupNo), stage.BossDropGold, kills.boss);
}

int64_t OfflineRewardRules::ExpOf(const StageInfoData& stage, int kills) const {
    const MonsterLevelInfoData* level = TableManager::MonsterLevelInfoTable().GetValue(stage.MonsterLv);
    if (!level) {
        return 0;
    }
    return state.StageRewards().GetTotalMonsterExp(BASE_MONSTER_EXP, level->ModExp, true) * kills;
}

// Credits every entry of `dropItemMap`, so the map has to come in empty, as both callers see to:
// anything already there would be granted as well.
void OfflineRewardRules::Grant(const StageInfoData& stage, int offlineMin, int64_t& totalExp,
                               DropItemMap& dropItemMap) {
    const Kills kills = KillsAt(stage, offlineMin);
    AddDropsOf(stage, kills, dropItemMap);

    const double bonus = state.TotalStats().GetTotalBattleStat(StatType::MOD_OFFLINE_REWARD_UP);
    totalExp = ExpOf(stage, kills.normal + kills.boss);
    totalExp += static_cast<int64_t>(BonusOf(static_cast<double>(totalExp), bonus));

    // Equipment comes as that many pieces. The map keeps the amounts before the bonus.
    for (auto& [itemId, amount] : dropItemMap) {
        if (state.Equipment().IsEquipmentItemType(itemId)) {
            // Writes the cut amount back, so that the caller's map agrees with the pieces granted,
            // less the bonus.
            amount = WholeGrantOf(amount, bonus);
        }
        state.Items().AddItemCount(itemId, amount + Decimal(BonusOf(amount.ToDouble(), bonus)),
                                   LogSourceType::offline_reward);
    }

    state.Character().AddExp(totalExp, true, LogSourceType::offline_reward);
    state.UserEvents().AddEventValue(GameEventType::KILL_MIMIC, kills.boss);
}

// Finds the largest amount that one grant, bonus included, can still give in full. If a grant gave
// at most 100 pieces and the bonus were 10 percent, 91 would pass with 91 + 9 = 100 and 92 would
// fail with 101.
Decimal OfflineRewardRules::WholeGrantOf(Decimal amount, double bonusPercent) {
    // One grant gives no more pieces than the largest bag holds.
    const auto grantsWhole = [bonusPercent](Decimal part) {
        const Decimal total = part + Decimal(BonusOf(part.ToDouble(), bonusPercent));
        return Decimal(ItemRules::PiecesOf(total)) >= total;
    };
    if (grantsWhole(amount)) {
        return amount;
    }
    // The total grows with the amount, and none at all is granted whole.
    int64_t whole = 0;
    int64_t beyond = Ceiling(amount).ToInt64();
    // Halves the range while `whole` keeps passing the test and `beyond` keeps failing it, so the
    // answer is left in `whole` once they are neighbours.
    while (beyond - whole > 1) {
        const int64_t middle = whole + (beyond - whole) / 2;
        if (grantsWhole(Decimal(middle))) {
            whole = middle;
        } else {
            beyond = middle;
        }
    }
    return Decimal(whole);
}

bool OfflineRewardRules::HasOfflineReward() const {
    return GetTotalOfflineTimeMin() != 0 && HasStageToFarm();
}

bool OfflineRewardRules::HasStageToFarm() const {
    return StageOf(state.Stages().GetPrevAdventureStageId()) != nullptr;
}

bool OfflineRewardRules::ReceiveOfflineReward(int& offlineMin, int64_t& totalExp, DropItemMap& dropItemMap) {
    offlineMin = 0;
    totalExp = 0;
    dropItemMap = {};
    if (!HasOfflineReward()) {
        return false;
    }
    offlineMin = GetTotalOfflineTimeMin();
    // HasOfflineReward has already found this stage row, so the pointer is not null. The minutes
    // are read before the payment and cleared only after it.
    Grant(*StageOf(state.Stages().GetPrevAdventureStageId()), offlineMin, totalExp, dropItemMap);
    ClearTotalOfflineTimeMin();
    return true;
}

// Pays for the minutes the caller names and leaves the saved total alone; 0 minutes still return
// true, with no kills behind them.
bool OfflineRewardRules::ReceiveOfflineRewardbyTime(int rewardTime, int64_t& totalExp,
                                                    DropItemMap& dropItemMap) {
    totalExp = 0;
    dropItemMap = {};
    const StageInfoData* stage = StageOf(state.Stages().GetPrevAdventureStageId());
    if (!stage) {
        return false;
    }
    Grant(*stage, rewardTime, totalExp, dropItemMap);
    return true;
}

// Only works the reward out: no item or experience is credited, and the offline bonus is not
// applied. `totalExp` starts from 0, but the drops are added to what `dropItemMap` already holds.
bool OfflineRewardRules::ReceiveCovenantofBloodReward(int rewardMin, int stage, int64_t& totalExp,
                                                      DropItemMap& dropItemMap) const {
    totalExp = 0;
    const StageInfoData* row = StageOf(state.Stages().GetNormalStageId(stage));
    if (rewardMin == 0 || !row) {
        return false;
    }
    const Kills kills = KillsAt(*row, rewardMin);
    AddDropsOf(*row, kills, dropItemMap);
    totalExp = ExpOf(*row, kills.normal + kills.boss);
    return true;
}

// Pays experience alone, without the offline bonus, and for the last adventure stage, not the
// previous one that the offline reward uses. Zero or negative minutes make no kill, so they return
// false and credit nothing.
bool OfflineRewardRules::ReceiveOfflineExp(int offlineMin, int64_t& totalExp) {
    totalExp = 0;
    const StageInfoData* stage = StageOf(state.Stages().GetLastAdventureStageId());
    const int kills = offlineMin == 0 || !stage ? 0 : GetOffineMonsterKillCount(offlineMin);
    if (kills == 0) {
        return false;
    }
    totalExp = ExpOf(*stage, kills);
    state.Character().AddExp(totalExp, true, LogSourceType::exp_potion);
    return true;
}

}  // namespace ember
