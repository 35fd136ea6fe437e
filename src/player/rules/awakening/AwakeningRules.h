#pragma once

#include "player/rules/Rules.h"

namespace ember {

/// The awakening of each character type.
class AwakeningRules : public Rules {
public:
    using Rules::Rules;

    void UpdateCharacterAwakeStat();
};

}  // namespace ember
