#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/base/TextId.h"
#include "tables/values/DropItemData.h"

/// The shared result grid, as the models that grant rewards open it.
namespace ember::ResultScreens {

/// Pushes the grid and reveals the rewards one after another, with their new marks.
void ShowBulkUpgradeResult(const std::vector<DropItemData>& rewards, TextId title, TextId desc,
                           float delaySeconds);
/// As above, with its texts worded already; `onClose` runs when the grid closes, or at once where there is
/// no grid to show.
void ShowBulkUpgradeResult(const std::vector<DropItemData>& rewards, const std::string& title,
                           const std::string& desc, float delaySeconds, std::function<void()> onClose);

/// The grid of repeated clears, which counts `seconds` down and closes itself; `onClose` runs when it closes,
/// or at once where there is no grid to show.
void ShowCountdownResult(const std::vector<DropItemData>& rewards, const std::string& title,
                         const std::string& desc, float delaySeconds, float seconds,
                         std::function<void()> onClose);

/// The grid of a dungeon clear before the game moves on, counting down, and in an automatic run saying that
/// the next stage follows; `onClose` runs when it closes, or at once where there is no grid to show.
void ShowStageMoveResult(const std::vector<DropItemData>& rewards, const std::string& title,
                         const std::string& desc, bool isAuto, float delaySeconds,
                         std::function<void()> onClose);

}  // namespace ember::ResultScreens
