#pragma once

#include <vector>

#include "engine/base/Enum.h"
#include "engine/base/OrderedMap.h"
#include "player/rules/Rules.h"
#include "tables/values/StatData.h"

namespace ember {

struct UserPotionGroupInfoData;

NAMED_ENUM(CanUpgradePotionErrorType,
    NONE = 0,
    DONT_HAVE_AIDE = 1,
    NOT_ENOUGH_COST = 2,
    NO_COUNT_LEFT = 3,
    IS_UPGRADE_ALL = 4,
    TABLE_ERROR = 5,
    UNKOWN_ERROR = 6,
);

NAMED_ENUM(CanResetPotionErrorType,
    NONE = 0,
    DONT_NEED_TO_RESET = 1,
    DONT_HAVE_AIDE = 2,
    NOT_ENOUGH_COST = 3,
    IS_UPGRADE_ALL = 4,
    TABLE_ERROR = 5,
    UNKOWN_ERROR = 6,
);

/// The groups of potions, each tied to an aide and brewed up to level 60.
///
/// A group is worked in runs of 15 tries whose gains are drawn when the run starts: they add up to 50 to 59,
/// or, by a chance that grows with all the tries the group ever had, to 60 or more. A run that falls short
/// is started again by a paid reset, which puts the level back to 0. Completing a group opens the next. Each
/// level opens the next stat of the group, and every sixth level a bonus one too. Tries and resets pay for
/// themselves.
class PotionRules : public Rules {
public:
    using Rules::Rules;

    // Groups
    bool HasPotionGroup(int groupNo) const;
    bool GetUserPotionGroupData(int groupNo, UserPotionGroupInfoData*& userData) const;
    bool IsOpenedPotion(int groupNo) const;
    bool IsMaxPotionUpgradeLevel(int groupNo) const;
    int GetRemainPotionUpgradeTryCount(int groupNo) const;
    int GetPotionTotalUpgradeLevel(int groupNo) const;

    /// Opens a group with a freshly drawn run. One that is open is left as it is.
    UserPotionGroupInfoData& AddPotionData(int groupNo);
    void MakePotionUpgradeResultList(int groupNo);

    /// The 15 gains of a run, for a group that has had that many tries in all.
    static std::vector<int> GetPotionUpgradeResult(int totalTryCount);

    // Levels and stats
    /// How many stats a level opens.
    static int GetPotionTotalUpgradeRealLevel(int totalUpgrade);

    /// The level of one of the group's lines at a total level; the line 7 is the bonus.
    static int GetPotionUpgradeLevel(int totalLevel, int order);
    static int64_t GetPotionDataId(int groupNo, int order, int level);

    /// With `isDefault`, the group's every stat; else those that the level opens.
    std::vector<StatData> GetPotionStatDataList(int groupNo, int totalUpgrade, bool isDefault);
    void UpdatePotionStat();
    double GetPotionStatValue(StatType type) const;

    // Tries and resets
    Decimal GetUpgradePotionCost(int groupNo) const;
    static Decimal GetResetPotionCost(int groupNo);

    bool CanUpgradePotion(int groupNo, CanUpgradePotionErrorType& error) const;

    /// The result is the change of the level, which can be -1 or 0.
    bool UpgradePotion(int groupNo, int& result, CanUpgradePotionErrorType& error);
    void ShowUpgradePotionErrorNotice(int groupNo, CanUpgradePotionErrorType error) const;

    bool CanResetPotionUpgrade(int groupNo, CanResetPotionErrorType& error) const;
    bool ResetPotionUpgrade(int groupNo, CanResetPotionErrorType& error);
    void ShowResetPotionErrorNotice(int groupNo, CanResetPotionErrorType error) const;

    /// For testing the game by hand: every open group completes with its next try.
    void SetMaxPotionChance();

private:
    bool HasRowsOfGroup(int groupNo) const;
    bool IsAideOfGroupOpen(int groupNo) const;
    void ShowAideNotOpenNotice(int groupNo) const;

    OrderedMap<int, std::vector<StatData>> cachedPotionStatDataMap;
};

}  // namespace ember
