#pragma once

#include "player/rules/Rules.h"

namespace ember {

/// The foods and their levels.
class FoodRules : public Rules {
public:
    using Rules::Rules;

    void UpdateFoodStat();
};

}  // namespace ember
