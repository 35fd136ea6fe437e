#pragma once

#include "engine/base/Enum.h"

namespace ember {

/// How a skill is used.
NAMED_ENUM(SkillType,
    NORMAL_ATTACK = 0,
    ATTACK = 1,
    RANDOM_ATTACK = 2,
    BUFF = 11,
    DASH = 21,
    PASSIVE = 31);

}  // namespace ember
