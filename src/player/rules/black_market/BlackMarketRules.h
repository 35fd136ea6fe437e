#pragma once

#include "player/rules/Rules.h"

namespace ember {

/// The black market's changing offers.
class BlackMarketRules : public Rules {
public:
    using Rules::Rules;

    void InitBlackMarket();
};

}  // namespace ember
