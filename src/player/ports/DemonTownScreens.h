#pragma once

#include "tables/types/DemonTownBuildingType.h"

namespace ember {

/// Opens the demon town's screen, with the building's panel in front or the map for `Undefined`; nothing
/// while the screen cannot be had.
void OpenDemonTownScreen(DemonTownBuildingType type);

}  // namespace ember
