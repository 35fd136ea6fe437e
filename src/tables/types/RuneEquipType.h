#pragma once

#include "engine/base/Enum.h"

namespace ember {

/// The slots in which runes are worn.
NAMED_ENUM(RuneEquipType,
    EAR_RING_1 = 0,
    EAR_RING_2 = 1,
    RING_1 = 2,
    RING_2 = 3,
    RING_3 = 4,
    RING_4 = 5,
    NECKLACE = 6,
);

}  // namespace ember
