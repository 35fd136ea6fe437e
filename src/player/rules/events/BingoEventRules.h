#pragma once

#include "player/rules/Rules.h"

namespace ember {

/// The bingo board of the seasonal event.
class BingoEventRules : public Rules {
public:
    using Rules::Rules;

    void InitBingoEvent();
};

}  // namespace ember
