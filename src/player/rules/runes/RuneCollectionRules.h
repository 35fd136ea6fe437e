#pragma once

#include "engine/base/Decimal.h"
#include "player/rules/Rules.h"
#include "player/stats/StatMap.h"
#include "tables/types/LogSourceType.h"
#include "tables/values/StatData.h"

namespace ember {

/// The collection of runes: for each rune ever obtained, a level and the points not yet spent on one. A rune
/// obtained or upgraded to +10 brings points; levels bring a reward and a stat of their own.
class RuneCollectionRules : public Rules {
public:
    using Rules::Rules;

    /// The first rune of an id opens its entry with the points of the first level.
    void AddRuneCollection(int64_t runeId);

    bool HasRuneCollection(int64_t runeId) const;
    int GetUserRuneCollectionLevel(int64_t runeId) const;
    int GetUserRuneCollectionExp(int64_t runeId) const;
    static int GetUserRuneCollectionMaxExp(int collectionLevel);
    bool CanLevelUpRuneCollectionLevel(int64_t runeId) const;

    /// How many levels the entry's points pay for.
    int GetRuneCollectionLevelUpCount(int64_t runeId, int& remainExp) const;
    Decimal GetTotalRuneCollectionRewardValue(int64_t runeId) const;
    Decimal TotalRuneCollectionRewardValue() const;

    /// Spends all the points that pay for a level.
    bool LevelUpRuneCollectionLevel(int64_t runeId, int64_t& rewardId, Decimal& rewardValue);

    /// The rewards of all entries are summed as though they were one item, as they are.
    bool LevelUpRuneCollectionLevelAll(int64_t& totalRewardId, Decimal& totalRewardValue);

    static StatData GetRuneCollectionStatData(int64_t runeId, int level);
    void UpdateRuneCollectionStat();
    double GetRuneCollectionTotalStat(StatType type);
    StatMap GetRuneCollectionTotalStatMap();

private:
    // Where a snapshot differs.
    LogSourceType RewardSource() const {
        return services.IsSnapshot() ? LogSourceType::none : LogSourceType::accessory;
    }
};

}  // namespace ember
