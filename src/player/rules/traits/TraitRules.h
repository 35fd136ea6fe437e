#pragma once

#include "player/rules/Rules.h"

namespace ember {

/// The traits and their levels.
class TraitRules : public Rules {
public:
    using Rules::Rules;

    void UpdateTraitStat();
};

}  // namespace ember
