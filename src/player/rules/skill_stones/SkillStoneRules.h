#pragma once

#include "player/rules/Rules.h"

namespace ember {

/// The stones that are set into skills.
class SkillStoneRules : public Rules {
public:
    using Rules::Rules;

    void AddSkillStone(int64_t stoneId);
    void UpdateSkillStoneStat();
};

}  // namespace ember
