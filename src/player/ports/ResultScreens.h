#pragma once

#include <vector>

#include "engine/base/TextId.h"
#include "tables/values/DropItemData.h"

/// The shared result grid, as the models that grant rewards open it.
namespace ember::ResultScreens {

/// Pushes the grid and reveals the rewards one after another, with their new marks.
void ShowBulkUpgradeResult(const std::vector<DropItemData>& rewards, TextId title, TextId desc,
                           float delaySeconds);

}  // namespace ember::ResultScreens
