#pragma once

#include "player/rules/Rules.h"

namespace ember {

/// The invitation to allow tracking, and its reward.
class SpiritBlessingRules : public Rules {
public:
    using Rules::Rules;

    void InitSpiritBlessing();
};

}  // namespace ember
