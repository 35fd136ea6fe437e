/*
 * Keeps a level and unspent points for each rune and turns the points into levels, rewards and
 * stats. AddRuneCollection brings points in; GetRuneCollectionLevelUpCount works out how many
 * levels they buy, and both the reward shown and the level-up itself rest on it, so the two agree.
 * A level-up writes the entry, rebuilds the stat map and saves.
 */
#include "player/rules/runes/RuneCollectionRules.h"

#include "player/PlayerState.h"
#include "player/records/PlayerRecords.h"
#include "player/rules/items/ItemRules.h"
#include "tables/TableManager.h"
#include "tables/rows/RuneRows.h"

namespace ember {
namespace {

/// The points of a new entry, which pay for its first level.
constexpr int FIRST_POINTS = 5;

// A save can hold any level and points; below nothing they would pay for levels, and so rewards, without
// end. The level's price is counted wide, so that the largest level still has one.
int64_t HeldLevel(const UserRuneCollectionData& entry) {
    return std::max(entry.CurLevel, 0);
}

int64_t HeldPoints(const UserRuneCollectionData& entry) {
    return std::max(entry.CurExp, 0);
}

// Level 0 costs 5 points to leave, level 3 costs 8: each level is one point dearer than the last.
int64_t PointsToLeave(int64_t level) {
    return std::max<int64_t>(level, 0) + FIRST_POINTS;
}

const RuneCollectionInfoData* RowOf(int64_t runeId) {
    return TableManager::RuneCollectionInfoTable().GetValue(runeId);
}

}  // namespace

RuneCollectionRules& PlayerState::RuneCollection() {
    return Rule<RuneCollectionRules>();
}

void RuneCollectionRules::AddRuneCollection(int64_t runeId) {
    if (UserRuneCollectionData* entry = records.runeCollectionMap.Find(runeId)) {
        // The sum is made in 64 bits and then capped, so a full counter stays at INT_MAX instead
        // of overflowing.
        entry->CurExp = static_cast<int>(std::min<int64_t>(HeldPoints(*entry) + 1, INT_MAX));
    } else {
        records.runeCollectionMap.Add(runeId, {.RuneId = runeId, .CurLevel = 0, .CurExp = FIRST_POINTS});
        UpdateRuneCollectionStat();
    }
    services.Save(LocalSaveDataType::RUNE);
}

bool RuneCollectionRules::HasRuneCollection(int64_t runeId) const {
    return records.runeCollectionMap.Contains(runeId);
}

// Gives the level as saved, whereas the level-up arithmetic reads a negative one as 0.
int RuneCollectionRules::GetUserRuneCollectionLevel(int64_t runeId) const {
    return records.runeCollectionMap.ValueOr(runeId).CurLevel;
}

int RuneCollectionRules::GetUserRuneCollectionExp(int64_t runeId) const {
    return records.runeCollectionMap.ValueOr(runeId).CurExp;
}

int RuneCollectionRules::GetUserRuneCollectionMaxExp(int collectionLevel) {
    return static_cast<int>(std::min<int64_t>(PointsToLeave(collectionLevel), INT_MAX));
}

bool RuneCollectionRules::CanLevelUpRuneCollectionLevel(int64_t runeId) const {
    const UserRuneCollectionData* entry = records.runeCollectionMap.Find(runeId);
    return entry && HeldPoints(*entry) >= PointsToLeave(HeldLevel(*entry));
}

int RuneCollectionRules::GetRuneCollectionLevelUpCount(int64_t runeId, int& remainExp) const {
    const UserRuneCollectionData* entry = records.runeCollectionMap.Find(runeId);
    remainExp = entry ? static_cast<int>(HeldPoints(*entry)) : 0;
    int count = 0;
    // An entry at level 0 with 12 points pays 5, then 6, and stops with 1 left, as the next level
    // costs 7: two levels. The price is at least 5 and keeps rising, so the loop ends.
    while (entry && remainExp >= PointsToLeave(HeldLevel(*entry) + count)) {
        remainExp -= static_cast<int>(PointsToLeave(HeldLevel(*entry) + count));
        ++count;
    }
    return count;
}

Decimal RuneCollectionRules::GetTotalRuneCollectionRewardValue(int64_t runeId) const {
    const RuneCollectionInfoData* row = RowOf(runeId);
    if (!row || !HasRuneCollection(runeId)) {
        return 0;
    }
    int remainExp = 0;
    return Decimal(GetRuneCollectionLevelUpCount(runeId, remainExp)) * Decimal(row->RewardCount);
}

Decimal RuneCollectionRules::TotalRuneCollectionRewardValue() const {
    Decimal total;
    for (const auto& [runeId, entry] : records.runeCollectionMap) {
        total += GetTotalRuneCollectionRewardValue(runeId);
    }
    return total;
}

bool RuneCollectionRules::LevelUpRuneCollectionLevel(int64_t runeId, int64_t& rewardId,
                                                     Decimal& rewardValue) {
    rewardId = 0;
    rewardValue = 0;
    const RuneCollectionInfoData* row = RowOf(runeId);
    // An entry without a table row is refused here, so its points are not spent on a level that
    // has no reward.
    if (!CanLevelUpRuneCollectionLevel(runeId) || !row) {
        return false;
    }

    rewardId = row->RewardId;
    // The reward must be worked out before the entry is written: it is counted from the unspent
    // points, and once those are gone the count would be 0.
    rewardValue = GetTotalRuneCollectionRewardValue(runeId);
    state.Items().AddItemCount(rewardId, rewardValue, RewardSource());

    int remainExp = 0;
    UserRuneCollectionData& entry = records.runeCollectionMap.At(runeId);
    const int64_t level = HeldLevel(entry) + GetRuneCollectionLevelUpCount(runeId, remainExp);
    entry.CurLevel = static_cast<int>(std::min<int64_t>(level, INT_MAX));
    entry.CurExp = remainExp;

    UpdateRuneCollectionStat();
    services.Save(LocalSaveDataType::RUNE);
    return true;
}

bool RuneCollectionRules::LevelUpRuneCollectionLevelAll(int64_t& totalRewardId, Decimal& totalRewardValue) {
    totalRewardId = 0;
    totalRewardValue = 0;
    for (const int64_t runeId : records.runeCollectionMap.Keys()) {
        int64_t rewardId = 0;
        Decimal rewardValue;
        if (LevelUpRuneCollectionLevel(runeId, rewardId, rewardValue)) {
            // The first reward id found stands for the whole sum.
            totalRewardId = totalRewardId == 0 ? rewardId : totalRewardId;
            totalRewardValue += rewardValue;
        }
    }
    // True when some reward was earned; if no entry can level up, both outputs stay 0.
    return totalRewardValue > 0;
}

StatData RuneCollectionRules::GetRuneCollectionStatData(int64_t runeId, int level) {
    const RuneCollectionInfoData* row = RowOf(runeId);
    if (!row) {
        return {};
    }
    // Level 1 gives BaseStatValue alone; level 4 adds AddStatValue three times.
    return {row->StatType, row->BaseStatValue + row->AddStatValue * std::max(level - 1, 0)};
}

void RuneCollectionRules::UpdateRuneCollectionStat() {
    StatMap& stats = state.StatsOf(StatSource::RUNE_COLLECTION);
    stats.Clear();
    for (const auto& [runeId, entry] : records.runeCollectionMap) {
        // Entries at level 0 must be skipped, because GetRuneCollectionStatData would still give
        // them the base value.
        if (entry.CurLevel > 0) {
            stats.Add(GetRuneCollectionStatData(runeId, entry.CurLevel));
        }
    }
}

double RuneCollectionRules::GetRuneCollectionTotalStat(StatType type) {
    return state.StatsOf(StatSource::RUNE_COLLECTION)[type];
}

// Returns a copy, so changing it does not touch the player's stats.
StatMap RuneCollectionRules::GetRuneCollectionTotalStatMap() {
    return state.StatsOf(StatSource::RUNE_COLLECTION);
}

}  // namespace ember
