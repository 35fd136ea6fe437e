#pragma once

#include <functional>
#include <string>
#include <vector>

#include "tables/values/DropItemData.h"

/// What the final tower's floors ask of the screens above the fight.
namespace ember::FinalTowerResult {

/// "Final Tower Floor 3" for the index 2.
std::string FloorLabel(int floorIndex);

/// The rewards of a floor, or of a sweep up to it, in the result grid, which closes by itself after the
/// tower's result time; `onClose` runs when it closes. The sweeps share it.
void ShowResultGrid(const std::vector<DropItemData>& rewards, int floorIndex, std::function<void()> onClose);

}  // namespace ember::FinalTowerResult
