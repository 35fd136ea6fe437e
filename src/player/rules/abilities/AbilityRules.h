#pragma once

#include "player/rules/Rules.h"

namespace ember {

/// The ability slots of each character type.
class AbilityRules : public Rules {
public:
    using Rules::Rules;

    void UpdateAbilityStat();
};

}  // namespace ember
