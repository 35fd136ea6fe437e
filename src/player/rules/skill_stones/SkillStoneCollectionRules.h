#pragma once

#include "player/rules/Rules.h"

namespace ember {

/// The collection of skill stones.
class SkillStoneCollectionRules : public Rules {
public:
    using Rules::Rules;

    void UpdateSkillStoneCollectionStat();
};

}  // namespace ember
