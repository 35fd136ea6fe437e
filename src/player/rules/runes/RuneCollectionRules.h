#pragma once

#include "player/rules/Rules.h"

namespace ember {

/// The collection of runes.
class RuneCollectionRules : public Rules {
public:
    using Rules::Rules;

    void UpdateRuneCollectionStat();
};

}  // namespace ember
