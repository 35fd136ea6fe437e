#pragma once

#include "player/rules/Rules.h"

namespace ember {

/// Selling equipment on the exchange.
class ExchangeRules : public Rules {
public:
    using Rules::Rules;

    Decimal GetExchangeBasePrice(int64_t itemId, int upgrade) const;
};

}  // namespace ember
