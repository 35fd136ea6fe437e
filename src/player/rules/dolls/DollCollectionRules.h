#pragma once

#include "player/rules/CollectionLevels.h"
#include "player/rules/Rules.h"

namespace ember {

struct DollCollectionInfoData;
struct UserDollCollectionData;

/// The collection of dolls. A doll gains experience there when it is first obtained, and whenever five of its
/// copies are used up.
class DollCollectionRules : public Rules {
public:
    using Rules::Rules;

    void AddDollCollection(int64_t dollId, int times = 1);

    /// Once for each player: the last doll's collection catches up with the doll's level, for the levels that
    /// were raised before they counted there.
    void MigrateLastDollCollection();

    bool HasDollCollection(int64_t dollId) const;
    UserDollCollectionData* GetUserDollCollectionData(int64_t dollId) const;
    int GetUserDollCollectionLevel(int64_t dollId) const;
    int GetUserDollCollectionExp(int64_t dollId) const;

    bool CanLevelUpDollCollectionLevel(int64_t dollId) const;
    Decimal GetTotalDollCollectionRewardValue(int64_t dollId) const;

    /// Takes every full level, and grants their reward.
    std::optional<CollectionReward> LevelUpDollCollectionLevel(int64_t dollId);

    StatData GetDollCollectionStatData(int64_t dollId, int level) const;
    void UpdateDollCollectionStat();
    double GetDollCollectionTotalStat(StatType type) const;
    OrderedMap<StatType, double> GetDollCollectionTotalStatMap() const;

private:
    CollectionLevels<UserDollCollectionData, DollCollectionInfoData> Levels() const;
};

}  // namespace ember
