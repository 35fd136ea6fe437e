#pragma once

#include "player/rules/Rules.h"

namespace ember {

/// The arousal of skills, and the stats that owning them gives.
class SkillArousalRules : public Rules {
public:
    using Rules::Rules;

    void UpdateSkillStat();
};

}  // namespace ember
