#pragma once

#include "player/rules/Rules.h"

namespace ember {

/// The skills that the player owns.
class SkillRules : public Rules {
public:
    using Rules::Rules;

    void OpenSkillSlotByLevel();
};

}  // namespace ember
