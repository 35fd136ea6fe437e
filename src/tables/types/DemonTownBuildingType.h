#pragma once

#include "engine/base/Enum.h"

namespace ember {

/// The buildings of the demon town.
NAMED_ENUM(DemonTownBuildingType,
    Undefined = -1,
    Mine = 0,
    LumberMill = 1,
    Labyrinth = 2,
    Forge = 3,
    MagicLaboratory = 4,
    Laboratory = 5);

}  // namespace ember
