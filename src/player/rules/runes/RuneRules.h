#pragma once

#include "player/rules/Rules.h"

namespace ember {

/// The runes, their stats and their upgrades.
class RuneRules : public Rules {
public:
    using Rules::Rules;

    void AddRune(int64_t id, int upgrade);
    void UpdateRuneStat();
};

}  // namespace ember
