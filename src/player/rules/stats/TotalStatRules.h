#pragma once

#include "player/rules/Rules.h"
#include "tables/types/StatType.h"

namespace ember {

/// Sums the stat sources, and derives the battle power from the sums.
class TotalStatRules : public Rules {
public:
    using Rules::Rules;

    double GetUserOriginalStat(StatType type) const;
    double GetTotalStatForUI(StatType type) const;
    double GetTotalBattleStat(StatType type) const;
    double GetUserBattlePower() const;
    double UpdateUserBattlePower(bool showNotice);
    void UpdateGachaLevelStat();
};

}  // namespace ember
