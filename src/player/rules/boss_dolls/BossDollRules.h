#pragma once

#include <optional>
#include <unordered_set>

#include "player/records/DollRecords.h"
#include "player/rules/Rules.h"
#include "tables/types/BossDollType.h"

namespace ember {

/// The four boss dolls: their levels, stat points and evolution, and the sum of all that they give. A level
/// brings stat points, and an evolution raises the highest level. The caller pays every price.
class BossDollRules : public Rules {
public:
    using Rules::Rules;

    bool HasBossDoll(BossDollType type) const;
    UserBossDollData* GetBossDollData(BossDollType type) const;

    /// These are 0 for a doll that is not owned.
    int GetBossDollLevel(BossDollType type) const;
    int GetBossDollEvolveLevel(BossDollType type) const;
    /// The look that the doll wears: the one chosen, or else that of its evolution.
    int64_t GetBossDollShownLookId(BossDollType type) const;

    // Acquiring and levels, which cost the hearts of the doll's boss
    static int64_t GetBossDollLevelUpMaterialId(BossDollType type);

    /// For a doll that is not owned, the price of acquiring it.
    int GetBossDollLevelUpCost(BossDollType type) const;

    bool CanAddBossDoll(BossDollType type) const;

    /// Gives the row of its first evolution.
    std::optional<int64_t> AddBossDoll(BossDollType type);

    int GetBossDollMaxLevel(BossDollType type) const;
    bool IsBossDollMaxLevel(BossDollType type) const;
    bool CanLevelUpBossDoll(BossDollType type) const;
    bool LevelUpBossDoll(BossDollType type);

    // Stat points: those earned, spent and left
    int GetTotalBossDollStat(BossDollType type) const;
    int GetUsedBossDollStatPoint(BossDollType type) const;
    int GetRemainBossDollStat(BossDollType type) const;
    int GetBossDollStatLevel(BossDollType type, StatType statType) const;
    static double GetBossDollStatValuePerStatLevel(StatType statType);

    bool CanUpgradeBossDollStat(BossDollType type, StatType statType) const;
    bool AddBossDollStat(BossDollType type, StatType statType);

    int GetResetBossDollStatCost(BossDollType type) const;
    bool CanResetBossDollStat(BossDollType type) const;

    /// Checks no price, since this one is paid beforehand.
    bool ResetBossDollStat(BossDollType type);

    // Evolution
    bool IsBossDollMaxEvolveLevel(BossDollType type) const;
    int GetBossDollEvolveCost(BossDollType type) const;
    bool CanEvolveBossDoll(BossDollType type) const;
    bool EvolveBossDoll(BossDollType type);

    /// Has the battle show the doll as it now looks.
    void AnnounceLook(BossDollType type);

    // Stats. Working them out also takes off equipment that is no longer held.
    OrderedMap<StatType, double> GetBossDollStatMap(BossDollType type);
    void UpdateBossDollTotalStat();
    double GetBossDollTotalStat(StatType statType) const;

    /// Ends any change to a doll that bears on its stats.
    void CommitChange();

private:
    bool HasHeartsForNextLevel(BossDollType type) const;
    /// `countedPieces` holds the pieces that other dolls have counted already.
    OrderedMap<StatType, double> StatsOfDoll(BossDollType type, const UserBossDollData& doll,
                                             std::unordered_set<int64_t>& countedPieces) const;
};

}  // namespace ember
