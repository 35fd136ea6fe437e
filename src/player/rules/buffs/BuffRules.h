#pragma once

#include "player/rules/Rules.h"

namespace ember {

/// The timed buffs to gold, experience and drops.
class BuffRules : public Rules {
public:
    using Rules::Rules;

    void UpdateBuffEffectStatValue();
};

}  // namespace ember
