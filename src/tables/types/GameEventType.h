#pragma once

#include "engine/base/Enum.h"

namespace ember {

/// What a goal of the game events counts.
NAMED_ENUM(GameEventType,
    LEVEL = 0,
    KILL = 1,
    MANUFACTURE = 2,
    UPGRADE = 3,
    KILL_MIMIC = 4,
    KILL_FIELD_BOSS = 5);

}  // namespace ember
