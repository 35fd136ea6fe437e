#pragma once

#include <vector>

#include "engine/base/Decimal.h"
#include "player/rules/Rules.h"
#include "tables/types/StatType.h"

namespace ember {

struct MystericPowerInfoData;

/// The groups of mysteric powers.
///
/// A group opens at a user level. Each acquisition, paid in mysteric powder, raises 7 to 14 of its powers by
/// a level, the lower ones more likely; after ten a group must be reset, for blue gems, before it grows
/// again. A group with every power at the top adds a bonus of final damage. No rule here takes a cost: the
/// caller pays.
class MystericPowerRules : public Rules {
public:
    using PowerRows = std::vector<const MystericPowerInfoData*>;

    using Rules::Rules;

    // Acquiring
    bool CanAcquireMystericPower(int groupNo);

    /// Lists each power raised, once for each level.
    bool AcquireMystericPower(int groupNo, std::vector<int64_t>& resultIdList);
    Decimal GetMystericPowerAcquireCost(int groupNo) const;
    Decimal GetMystericPowerAcquireCost(int groupNo, int usedCount) const;
    int GetMystericPowerAcquireCount(int groupNo) const;
    int GetMystericPowerRemainCount(int groupNo) const;

    // Levels
    int GetMystericPowerLevel(int64_t id) const;
    static double GetMystericPowerStatValue(int64_t id, int level);
    int GetMystericPowerTotalLevel(int groupNo) const;
    bool IsMystericPowerMaxLevelAll(int groupNo) const;
    void RemoveMaxLevelMystericPowerData(int groupNo, PowerRows& rows) const;

    // Opening
    static int GetActivateMystericPowerLevel(int groupNo);
    bool IsActivatedMystericPower(int groupNo);

    // Resetting
    bool CanResetMystericPower(int groupNo) const;
    bool ResetMystericPower(int groupNo);
    static int GetResetMystericPowerCost(int groupNo);

    // Stats
    void UpdateMystericPowerStat();
    double GetMystericPowerTotalStat(StatType type);

    /// Grants the reward of the first opening at the first stage cleared once the content is open.
    void AddMystericPowerOpenRewardTrigger();

private:
    // Where a snapshot differs.
    bool PricesByGroup() const { return !services.IsSnapshot(); }

    void GrantOpenRewardIfDue();
    void CountAcquisition();
};

}  // namespace ember
