#pragma once

#include "player/rules/Rules.h"

namespace ember {

/// The relics, one of each type.
class RelicRules : public Rules {
public:
    using Rules::Rules;

    void UpdateRelicStat();
};

}  // namespace ember
