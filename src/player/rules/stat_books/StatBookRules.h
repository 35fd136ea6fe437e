#pragma once

#include "player/rules/Rules.h"

namespace ember {

/// The books that raise a stat for good.
class StatBookRules : public Rules {
public:
    using Rules::Rules;

    int GetStatBookLevel(int64_t statBookId) const;
    int GetMaxStatBookUseCount(int64_t statBookId) const;
    void UpdateStatBookStats();
};

}  // namespace ember
