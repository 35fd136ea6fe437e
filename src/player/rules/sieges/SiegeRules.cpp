/*
 * Keeps two maps in the siege record: the time at which each theme was conquered, and the time
 * from which each reward produces. The rest is worked out from those stamps, the current server
 * time and the reward's table row, so nothing has to tick while a reward produces. AddSiegeInfo
 * fills the first map and StartProduceSiegeReward the second; the queries then turn the passed
 * ticks into periods and amounts. ReceiveSiegeReward picks the rewards of one type that have
 * something to pay and hands each to Collect, which grants the items and moves the stamp on.
 */
#include "player/rules/sieges/SiegeRules.h"

#include "core/log/DebugWrapper.h"
#include "engine/base/TimeSpan.h"
#include "player/PlayerState.h"
#include "player/records/PlayerRecords.h"
#include "player/rules/items/ItemRules.h"
#include "player/rules/missions/AchievementRules.h"
#include "player/rules/missions/TrainingMissionRules.h"
#include "player/rules/stages/StageRules.h"
#include "tables/GameVariables.h"
#include "tables/ItemKinds.h"
#include "tables/TableManager.h"
#include "tables/rows/DungeonRows.h"
#include "tables/values/DropItemData.h"

namespace ember {
namespace {

const SiegeRewardInfoData* RowOf(int64_t siegeRewardId) {
    return TableManager::SiegeRewardInfoTable().GetValue(siegeRewardId);
}

// In ticks, like the server time, so that it can be compared with the passed time and divided into
// it. A row with a zero time gives zero, which a caller that divides has to rule out first.
int64_t PeriodOf(const SiegeRewardInfoData& row) {
    return row.RewardTimeSec * TimeSpan::TICKS_PER_SECOND;
}

}  // namespace

SiegeRules& PlayerState::Sieges() {
    return Rule<SiegeRules>();
}

bool SiegeRules::IsClearSiege(int64_t themeId) const {
    // A stamp of zero counts as not conquered, here and in GetClearedSiegeCount.
    return records.siegeInfo.ClearMap.ValueOr(themeId) > 0;
}

void SiegeRules::AddSiegeInfo(int64_t themeId) {
    if (IsClearSiege(themeId)) {
        DebugWrapper::Log("이미 클리어 한 점령전입니다");
        return;
    }
    // The stamp has to be in the map before the count below is taken, or this siege would be left
    // out of the achievement.
    records.siegeInfo.ClearMap.Set(themeId, services.ServerTimeTick());
    state.Stages().SetMaxStage(ThemeContentsType::SIEGE, themeId);
    state.Achievements().SetAchievementValue(AchievementType::ACC_SIEGE_COUNT, GetClearedSiegeCount());
    services.Save(LocalSaveDataType::SIEGE);
}

int SiegeRules::GetClearedSiegeCount() const {
    return static_cast<int>(std::ranges::count_if(records.siegeInfo.ClearMap,
                                                  [](const auto& entry) { return entry.second > 0; }));
}

bool SiegeRules::IsActivatedSiegeReward(int64_t siegeRewardId) const {
    return records.siegeInfo.RewardTimeMap.ValueOr(siegeRewardId) > 0;
}

bool SiegeRules::CanStartProduceSiegeReward(int64_t siegeRewardId) const {
    const SiegeRewardInfoData* row = RowOf(siegeRewardId);
    // A reward that already runs is refused, so StartProduceSiegeReward cannot overwrite its stamp
    // and lose the time gathered so far.
    return !IsActivatedSiegeReward(siegeRewardId) && row && state.Stages().IsClearStage(row->ActivateStageId);
}

bool SiegeRules::StartProduceSiegeReward(int64_t siegeRewardId) {
    if (!CanStartProduceSiegeReward(siegeRewardId)) {
        return false;
    }
    records.siegeInfo.RewardTimeMap.Set(siegeRewardId, services.ServerTimeTick());
    state.TrainingMissions().AddTrainingMissionValue(TrainingMissionType::START_PRODUCE_SIEGE_ITEM, 0, 1);
    services.Save(LocalSaveDataType::SIEGE);
    return true;
}

int64_t SiegeRules::GetSiegeRewardPassedTimeTicks(int64_t siegeRewardId) const {
    // A saved start may be anything: only a production that runs counts, and never less than nothing.
    if (!IsActivatedSiegeReward(siegeRewardId)) {
        return 0;
    }
    const int64_t start = records.siegeInfo.RewardTimeMap.At(siegeRewardId);
    // The upper bound is what IsMaxSiegeRewardTime tests for: once full, the result stays exactly
    // at the cap.
    return std::clamp(services.ServerTimeTick() - start, int64_t{0}, GameVariables::MaxSiegeRewardTimeTicks);
}

bool SiegeRules::CanReceiveSiegeReward(int64_t siegeRewardId) const {
    const SiegeRewardInfoData* row = RowOf(siegeRewardId);
    return records.siegeInfo.RewardTimeMap.Contains(siegeRewardId) && row &&
           GetSiegeRewardPassedTimeTicks(siegeRewardId) >= PeriodOf(*row);
}

bool SiegeRules::CanReceiveSiegeReward(SiegeRewardType type) const {
    return std::ranges::any_of(records.siegeInfo.RewardTimeMap, [&](const auto& entry) {
        return RowOfType(entry.first, type) && CanReceiveSiegeReward(entry.first);
    });
}

Decimal SiegeRules::GetTotalSiegeRewardValue(int64_t siegeRewardId) const {
    const SiegeRewardInfoData* row = RowOf(siegeRewardId);
    if (!records.siegeInfo.RewardTimeMap.Contains(siegeRewardId) || !row || PeriodOf(*row) == 0) {
        return 0;
    }
    // Whole division drops the unfinished period: 1500 seconds at a 600-second period and a value
    // of 10 pay 2 * 10 = 20, where GetSiegeRewardItemValue gives 25.
    const int64_t periods = GetSiegeRewardPassedTimeTicks(siegeRewardId) / PeriodOf(*row);
    return Decimal(row->RewardValue) * periods;
}

Decimal SiegeRules::GetSiegeRewardItemValue(int64_t siegeRewardId) const {
    const SiegeRewardInfoData* row = RowOf(siegeRewardId);
    if (!row || PeriodOf(*row) == 0) {
        return 0;
    }
    return Decimal(GetSiegeRewardPassedTimeTicks(siegeRewardId)) / Decimal(PeriodOf(*row)) *
           Decimal(row->RewardValue);
}

bool SiegeRules::IsMaxSiegeRewardTime(int64_t siegeRewardId) const {
    return GetSiegeRewardPassedTimeTicks(siegeRewardId) >= GameVariables::MaxSiegeRewardTimeTicks;
}

bool SiegeRules::IsMaxSiegeRewardAll(SiegeRewardType siegeRewardType) const {
    // A tab with nothing of its own producing has nothing full to collect.
    bool anyOfType = false;
    for (const int64_t id : records.siegeInfo.RewardTimeMap.Keys()) {
        if (!RowOfType(id, siegeRewardType)) {
            continue;
        }
        if (!IsMaxSiegeRewardTime(id)) {
            return false;
        }
        anyOfType = true;
    }
    return anyOfType;
}

const SiegeRewardInfoData* SiegeRules::RowOfType(int64_t siegeRewardId, SiegeRewardType type) const {
    const SiegeRewardInfoData* row = RowOf(siegeRewardId);
    // The type does not come from a field of the row but is derived from the item that the reward
    // yields.
    return row && GetSiegeRewardTypeBySiegeRewardItemId(row->RewardId) == type ? row : nullptr;
}

bool SiegeRules::ReceiveSiegeReward(SiegeRewardType type, std::vector<DropItemData>& resultList) {
    resultList.clear();

    std::vector<const SiegeRewardInfoData*> ready;
    for (const auto& [id, start] : records.siegeInfo.RewardTimeMap) {
        const SiegeRewardInfoData* row = RowOfType(id, type);
        // A zero period passes CanReceiveSiegeReward, since no time at all is already enough, but
        // its total is 0. The test on the total keeps such a row away from Collect, which divides
        // by the period.
        if (row && CanReceiveSiegeReward(id) && GetTotalSiegeRewardValue(id) > 0) {
            ready.push_back(row);
        }
    }
    // Collect writes to the map, so it runs only after the walk over the map has ended.
    for (const SiegeRewardInfoData* row : ready) {
        Collect(*row, resultList);
    }

    if (resultList.empty()) {
        return false;
    }
    services.Save(LocalSaveDataType::SIEGE);
    return true;
}

void SiegeRules::Collect(const SiegeRewardInfoData& row, std::vector<DropItemData>& resultList) {
    // These three are worked out from the old stamp, so they have to come before it moves.
    const int64_t passed = GetSiegeRewardPassedTimeTicks(row.Id);
    const Decimal total = GetTotalSiegeRewardValue(row.Id);
    const bool isCapped = IsMaxSiegeRewardTime(row.Id);

    // Past the cap the surplus is lost; below it, the unfinished period goes on counting.
    int64_t& start = records.siegeInfo.RewardTimeMap.At(row.Id);
    const int64_t period = PeriodOf(row);
    // With a 600-second period and 1500 seconds passed, the stamp moves by 1200 and 300 stay on
    // the clock. At the cap it jumps to now, so a leftover part of a period goes too: ten hours at
    // a three-hour period pay three periods and drop the tenth hour.
    start = isCapped ? services.ServerTimeTick() : start + passed / period * period;

    // Equipment comes as that many pieces.
    state.Items().AddItemCount(row.RewardId, total, GainSource());
    resultList.emplace_back(row.RewardId, total);
}

}  // namespace ember
