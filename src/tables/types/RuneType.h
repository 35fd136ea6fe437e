#pragma once

#include "engine/base/Enum.h"

namespace ember {

/// The slot that a rune is worn in.
NAMED_ENUM(RuneType,
    NONE = 0,
    EAR_RING = 1,
    RING = 2,
    NECKLACE = 3);

}  // namespace ember
