#pragma once

#include "player/rules/Rules.h"

namespace ember {

/// The levels, stat points and evolution of the boss dolls.
class BossDollRules : public Rules {
public:
    using Rules::Rules;

    void UpdateBossDollTotalStat();
};

}  // namespace ember
