#pragma once

#include "player/rules/Rules.h"

namespace ember {

/// The missions that run against the clock.
class TimeAttackRules : public Rules {
public:
    using Rules::Rules;

    void InitTimeAttackData();
};

}  // namespace ember
