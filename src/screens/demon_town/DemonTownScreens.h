#pragma once

#include <functional>

#include "tables/types/DemonTownBuildingType.h"

// The town's popups, as the map and the building panels open them.

namespace ember {

/// The building's information and upgrade popup; `onDone` runs after a build or upgrade and each speed-up.
void OpenBuildingInfoPopup(DemonTownBuildingType type, std::function<void()> onDone);
/// The lumber mill's stocks, above the map.
void OpenLumberMillPopup();
/// The running invasions of the player's own town.
void OpenOwnInvadeStatus();

}  // namespace ember
