#pragma once

#include "player/rules/Rules.h"

namespace ember {

/// The effects that last a few seconds in a fight.
class PlayerEffectRules : public Rules {
public:
    using Rules::Rules;

    void UpdatePlayerEffectStat();
};

}  // namespace ember
