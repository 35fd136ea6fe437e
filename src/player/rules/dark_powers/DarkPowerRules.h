#pragma once

#include "player/rules/Rules.h"

namespace ember {

/// The dark powers, and the passives chosen for them.
class DarkPowerRules : public Rules {
public:
    using Rules::Rules;

    void UpdateUserPassive();
    void SetEquippedPassiveIndex(int index);
};

}  // namespace ember
