#pragma once

#include "player/rules/Rules.h"

namespace ember {

/// The soldiers and their equipment.
class SoldierRules : public Rules {
public:
    using Rules::Rules;

    void UpdateSoldierTotalStat();
};

}  // namespace ember
