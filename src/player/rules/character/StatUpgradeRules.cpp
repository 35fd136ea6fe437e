/*
 * Sells stat upgrades level by level, refunds them, and turns the held levels into stats.
 * `StatUpgradeMap` in the save is the source, and the `STAT_UPGRADE` stats are derived from it, so
 * `UpdateStatUpgradeTotalStat` has to follow every change to the map. Levels are read through
 * `HeldLevel`, which keeps totals, prices, refunds and stats to what the table allows.
 */
#include "player/rules/character/StatUpgradeRules.h"

#include "player/PlayerState.h"
#include "player/records/PlayerRecords.h"
#include "player/rules/Refusals.h"
#include "player/rules/character/CharacterRules.h"
#include "player/rules/items/ItemRules.h"
#include "player/rules/missions/LevelMissionRules.h"
#include "player/rules/missions/QuestRules.h"
#include "player/rules/missions/TrainingMissionRules.h"
#include "player/services/AnalyticsServices.h"
#include "tables/GameVariables.h"
#include "tables/TableManager.h"
#include "tables/rows/GrowthRows.h"

namespace ember {
namespace {

constexpr int FIRST_PRICE = 5;
constexpr int LEVELS_PER_PRICE = 5;

constexpr const char* UPGRADE_PROPERTY = "user_status_4";

const StatUpgradeInfoData* RowOf(int id) {
    return TableManager::StatUpgradeInfoTable().GetValue(id);
}

/// A save can hold any level; only those that the table lets a player buy count or are refunded.
int HeldLevel(int id, int level) {
    const StatUpgradeInfoData* row = RowOf(id);
    // With a `MaxLevel` of 10, a saved 12 counts as 10 and a saved -3 as 0; an id without a row
    // counts as 0. The inner `max` is needed because `std::clamp` is undefined when its upper
    // bound lies below the lower.
    return row ? std::clamp(level, 0, std::max(row->MaxLevel, 0)) : 0;
}

}  // namespace

StatUpgradeRules& PlayerState::StatUpgrades() {
    return Rule<StatUpgradeRules>();
}

int StatUpgradeRules::GetStatUpgradeLevel(StatUpgradeType type) const {
    const int id = static_cast<int>(type);
    return HeldLevel(id, records.userStatInfo.StatUpgradeMap.ValueOr(id));
}

int StatUpgradeRules::GetTotalStatUpgradeLevel() const {
    int total = 0;
    for (const auto& [id, level] : records.userStatInfo.StatUpgradeMap) {
        total += HeldLevel(id, level);
    }
    return total;
}

bool StatUpgradeRules::IsMaxStatUpgradeValue(StatUpgradeType type) const {
    const int id = static_cast<int>(type);
    const StatUpgradeInfoData* row = RowOf(id);
    const int* level = records.userStatInfo.StatUpgradeMap.Find(id);
    // Compares the raw saved level, so one beyond the maximum also counts as full. A type with a
    // row but no saved level is not full.
    return !row || (level && *level >= row->MaxLevel);
}

Decimal StatUpgradeRules::GetStatUpgradeCost(int statLevel) {
    // Whole-number division raises the price by 1 every 5 levels: the steps from levels 0 to 4
    // cost 5 each, those from 5 to 9 cost 6, and the step from 12 costs 7.
    return FIRST_PRICE + std::max(statLevel, 0) / LEVELS_PER_PRICE;
}

bool StatUpgradeRules::CanUpgradeStatUpgrade(StatUpgradeType type, StatUpgradeErrorType& error) const {
    if (IsMaxStatUpgradeValue(type)) {
        return Refuse(error, StatUpgradeErrorType::MAX_STAT_UPGRADE_LEVEL);
    }

    const Decimal cost = GetStatUpgradeCost(GetStatUpgradeLevel(type));
    if (!state.Items().CheckItemEnough(GameVariables::StatUpgradeCostId, cost)) {
        return Refuse(error, StatUpgradeErrorType::NOT_ENOUGH_COST);
    }
    return Allow(error);
}

bool StatUpgradeRules::AddStatUpgradeValue(StatUpgradeType type, StatUpgradeErrorType& error) {
    if (!CanUpgradeStatUpgrade(type, error)) {
        return false;
    }

    // Counting on from the held level also repairs a bad save: a stored -3 is held as 0 and
    // becomes 1.
    records.userStatInfo.StatUpgradeMap[static_cast<int>(type)] = GetStatUpgradeLevel(type) + 1;
    UpdateStatUpgradeTotalStat();

    state.TrainingMissions().AddTrainingMissionValue(TrainingMissionType::UPGRADE_STAT, 0, 1);
    state.LevelMissions().AddLevelMissionValue(LevelMissionType::UPGRADE_STAT_COUNT, 0, 1);
    state.Quests().AddQuest(QuestType::UPGRADE_STAT, 1);
    services.Save(LocalSaveDataType::STAT);
    return true;
}

Decimal StatUpgradeRules::GetResetStatUpgradeCost() const {
    return CharacterRules::ResetCostOf(GetTotalStatUpgradeLevel());
}

bool StatUpgradeRules::CanResetStatUpgrade() const {
    return GetTotalStatUpgradeLevel() != 0 &&
           state.Items().CheckItemEnough(GameVariables::ResetStatUpgradeCostId, GetResetStatUpgradeCost());
}

bool StatUpgradeRules::ResetStatUpgrade(int64_t& returnId, Decimal& returnValue) {
    // Set before the check, so a refused reset still reports the item, with an amount of 0.
    returnId = GameVariables::StatUpgradeCostId;
    returnValue = 0;
    if (!CanResetStatUpgrade()) {
        return false;
    }

    // The refund is worked out from the map, so this must come before the map is cleared.
    returnValue = MeatSpent();
    state.Items().AddItemCount(returnId, returnValue, LogSourceType::stat);

    records.userStatInfo.StatUpgradeMap.Clear();
    UpdateStatUpgradeTotalStat();
    services.Save(LocalSaveDataType::STAT);
    return true;
}

void StatUpgradeRules::UpdateStatUpgradeTotalStat() {
    services.Of<AnalyticsServices>().RefreshUserPropertyStringValueByKey(UPGRADE_PROPERTY);

    StatMap& stats = state.StatsOf(StatSource::STAT_UPGRADE);
    // Built afresh each time; without the clear, a second call would count the same levels twice.
    stats.Clear();
    for (const auto& [id, level] : records.userStatInfo.StatUpgradeMap) {
        if (const StatUpgradeInfoData* row = RowOf(id)) {
            stats.Add(row->StatType, row->Value * HeldLevel(id, level));
        }
    }
}

double StatUpgradeRules::GetUpgradeStatTotalStat(StatType type) const {
    return state.StatsOf(StatSource::STAT_UPGRADE)[type];
}

Decimal StatUpgradeRules::MeatSpent() const {
    Decimal spent;
    for (const auto& [id, level] : records.userStatInfo.StatUpgradeMap) {
        // Adds up the price of each step from 0: level 7 gives back five steps at 5 and two at 6,
        // which is 37. Levels above the table's maximum are not refunded.
        for (int step = 0; step < HeldLevel(id, level); ++step) {
            spent += GetStatUpgradeCost(step);
        }
    }
    return spent;
}

}  // namespace ember
