#pragma once

#include "player/rules/Rules.h"

namespace ember {

/// The pages of special relics.
class SpecialRelicRules : public Rules {
public:
    using Rules::Rules;

    void UpdateSpecialRelicStat();
    std::vector<int> MakeSpecialRelicResultList(int pageNo);
};

}  // namespace ember
