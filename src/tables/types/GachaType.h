#pragma once

#include "engine/base/Enum.h"

namespace ember {

/// The summons that have levels.
NAMED_ENUM(GachaType,
    DOLL = 0,
    RUNE = 1,
    ATTAK_SKILL = 2,
    MONSTER_RELATIONSHIP = 3);

}  // namespace ember
