#pragma once

#include <functional>
#include <optional>

#include "tables/shared/ContentsOpenType.h"
#include "tables/types/DemonTownBuildingType.h"

// The town's popups, as the map and the building panels open them.

namespace ember {

class Node;

/// The building's information and upgrade popup; `onDone` runs after a build or upgrade and each speed-up.
void OpenBuildingInfoPopup(DemonTownBuildingType type, std::function<void()> onDone);
/// The lumber mill's stocks, above the map.
void OpenLumberMillPopup();
/// The content red dot of a building, which its popup and panel clear; none for the forge.
std::optional<ContentsOpenType> BuildingContentRedDot(DemonTownBuildingType type);
/// A building's own panel in the map's place, once it has what it shows.
void ShowBuildingInTown(Node& panel, DemonTownBuildingType type);
/// The buildings whose own panel takes the map's place, and which the back key closes in place of the town.
bool HasOwnContent(DemonTownBuildingType type);

}  // namespace ember
