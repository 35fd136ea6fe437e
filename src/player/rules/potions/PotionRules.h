#pragma once

#include "player/rules/Rules.h"

namespace ember {

/// The groups of potions.
class PotionRules : public Rules {
public:
    using Rules::Rules;

    void UpdatePotionStat();
};

}  // namespace ember
