#pragma once

#include "player/rules/Rules.h"

namespace ember {

/// The groups of potions.
class PotionRules : public Rules {
public:
    using Rules::Rules;

    void UpdatePotionStat();
    bool HasPotionGroup(int groupNo) const;
    bool IsMaxPotionUpgradeLevel(int groupNo) const;
    void AddPotionData(int groupNo);
};

}  // namespace ember
