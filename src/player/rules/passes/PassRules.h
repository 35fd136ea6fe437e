#pragma once

#include "player/rules/Rules.h"

namespace ember {

/// Which passes are in force.
class PassRules : public Rules {
public:
    using Rules::Rules;

    void SetPass(int64_t id, bool active);
    bool HasPass(int64_t id) const;
};

}  // namespace ember
