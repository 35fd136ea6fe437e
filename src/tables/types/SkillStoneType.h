#pragma once

#include "engine/base/Enum.h"

namespace ember {

/// Whether a skill stone fits one attack skill or any.
NAMED_ENUM(SkillStoneType,
    NONE = 0,
    ATTACK = 1,
    NORMAL = 2);

}  // namespace ember
