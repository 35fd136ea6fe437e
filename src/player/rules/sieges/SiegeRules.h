#pragma once

#include "player/rules/Rules.h"

namespace ember {

/// The conquered sieges, and the rewards that they produce.
class SiegeRules : public Rules {
public:
    using Rules::Rules;

    bool IsClearSiege(int64_t themeId) const;
    void AddSiegeInfo(int64_t themeId);
};

}  // namespace ember
