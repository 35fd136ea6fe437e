#pragma once

#include "player/rules/Rules.h"

namespace ember {

/// The time for which the game runs faster, and how often it was started today.
class SpeedModeRules : public Rules {
public:
    using Rules::Rules;

    void SetSpeedModePlayCount(int count);
};

}  // namespace ember
