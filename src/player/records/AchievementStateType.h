#pragma once

#include "engine/base/Enum.h"

namespace ember {

/// Whether a line of achievements has a step left.
NAMED_ENUM(AchievementStateType,
    ACTIVE = 0,
    DONE = 1,
);

}  // namespace ember
