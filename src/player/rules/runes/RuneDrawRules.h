#pragma once

#include "player/rules/Rules.h"
#include "tables/values/SummonData.h"

namespace ember {

/// Drawing and composing runes.
class RuneDrawRules : public Rules {
public:
    using Rules::Rules;

    std::optional<SummonData> GachaRuneByGradeWithoutExp(int grade);
};

}  // namespace ember
