#pragma once

#include "engine/base/Enum.h"

namespace ember {

/// The element of a stage or an attack.
NAMED_ENUM(ElementType,
    NONE = 0,
    FIRE = 1,
    WATER = 2,
    EARTH = 3,
    WIND = 4);

}  // namespace ember
