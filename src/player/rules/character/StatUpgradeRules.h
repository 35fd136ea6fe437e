#pragma once

#include "player/rules/Rules.h"
#include "tables/types/StatType.h"
#include "tables/types/StatUpgradeType.h"

namespace ember {

NAMED_ENUM(StatUpgradeErrorType,
    NONE = 0,
    NOT_ENOUGH_COST = 1,
    MAX_STAT_UPGRADE_LEVEL = 2,
    TABLE_ERROR = 3,
);

/// The six stats that monster meat raises, one level at a time. These rules check the prices; the caller
/// pays.
class StatUpgradeRules : public Rules {
public:
    using Rules::Rules;

    int GetStatUpgradeLevel(StatUpgradeType type) const;
    int GetTotalStatUpgradeLevel() const;

    /// True for a type that the table lacks.
    bool IsMaxStatUpgradeValue(StatUpgradeType type) const;

    /// The meat for the step from this level to the next.
    static Decimal GetStatUpgradeCost(int statLevel);
    bool CanUpgradeStatUpgrade(StatUpgradeType type, StatUpgradeErrorType& error) const;
    bool AddStatUpgradeValue(StatUpgradeType type, StatUpgradeErrorType& error);

    /// In blue gems.
    Decimal GetResetStatUpgradeCost() const;
    bool CanResetStatUpgrade() const;

    /// Takes back every level, and gives back the meat that they cost. Reports that item and amount.
    bool ResetStatUpgrade(int64_t& returnId, Decimal& returnValue);

    void UpdateStatUpgradeTotalStat();
    double GetUpgradeStatTotalStat(StatType type) const;

private:
    Decimal MeatSpent() const;
};

}  // namespace ember
