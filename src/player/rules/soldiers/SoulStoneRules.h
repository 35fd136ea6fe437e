#pragma once

#include "player/rules/Rules.h"

namespace ember {

/// The soul stones, and the soldiers' traits that they buy.
class SoulStoneRules : public Rules {
public:
    using Rules::Rules;

    void UpdateSoldierTraitStat();
};

}  // namespace ember
