#pragma once

#include "player/rules/Rules.h"
#include "tables/types/StatType.h"

namespace ember {

/// The hours in which the server raises gold and experience.
class HotTimeRules : public Rules {
public:
    using Rules::Rules;

    double GetHottimeBuffStatValue(StatType type) const;
    void UpdateHottimeState();
    bool IsHottimeState() const;
};

}  // namespace ember
