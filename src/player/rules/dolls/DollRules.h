#pragma once

#include "player/rules/Rules.h"

namespace ember {

/// The dolls, and the one that is equipped.
class DollRules : public Rules {
public:
    using Rules::Rules;

    void UpdateDollStat();
};

}  // namespace ember
