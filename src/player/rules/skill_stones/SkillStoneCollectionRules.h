#pragma once

#include "player/rules/CollectionLevels.h"
#include "player/rules/Rules.h"

namespace ember {

struct SkillStoneCollectionInfoData;
struct UserSkillStoneCollectionData;

/// The collection of skill stones. Every stone that is obtained counts for its kind, and each level takes one
/// more of them than the last.
class SkillStoneCollectionRules : public Rules {
public:
    using Rules::Rules;

    void AddSkillStoneCollection(int64_t stoneId);

    bool HasSkillStoneCollection(int64_t stoneId) const;
    int GetSkillStoneCollectionLevel(int64_t stoneId) const;
    int GetSkillStoneCollectionExp(int64_t stoneId) const;
    static int GetSkillStoneCollectionMaxExp(int collectionLevel);

    bool CanLevelUpSkillStoneCollectionLevel(int64_t stoneId) const;
    CollectionLevelUps GetSkillStoneCollectionLevelUpCount(int64_t stoneId) const;

    /// What claiming would pay now: for one kind, and for all.
    Decimal GetTotalSkillStoneCollectionRewardValue(int64_t stoneId) const;
    Decimal TotalSkillStoneCollectionRewardValue() const;

    /// Takes every level that is paid for, and grants their reward.
    std::optional<CollectionReward> LevelUpSkillStoneCollectionLevel(int64_t stoneId);

    /// The same for all kinds. The sum is given under the first one's item, and is absent when nothing was
    /// paid.
    std::optional<CollectionReward> LevelUpSkillStoneCollectionLevelAll();

    StatData GetSkillStoneCollectionStatData(int64_t stoneId, int level) const;
    void UpdateSkillStoneCollectionStat();
    double GetSkillStoneCollectionTotalStat(StatType type) const;
    OrderedMap<StatType, double> GetSkillStoneCollectionTotalStatMap() const;

private:
    CollectionLevels<UserSkillStoneCollectionData, SkillStoneCollectionInfoData> Levels() const;
};

}  // namespace ember
