#pragma once

#include "engine/base/Enum.h"

namespace ember {

/// What the use-item event counts.
NAMED_ENUM(UseItemEventType,
    NONE = 0,
    USE_CHALLENGE_KEY_1 = 10,
    KILL_MIMIC = 20,
    USE_BLUE_GEM = 30,
    USE_DRAW_EVENT_COST = 40);

}  // namespace ember
