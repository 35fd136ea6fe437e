#pragma once

#include "player/rules/Rules.h"

namespace ember {

/// The books that raise a stat for good.
class StatBookRules : public Rules {
public:
    using Rules::Rules;

    void UpdateStatBookStats();
};

}  // namespace ember
