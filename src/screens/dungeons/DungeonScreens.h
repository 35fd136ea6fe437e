#pragma once

#include <functional>

#include "player/ports/DungeonScreens.h"

// The dungeon screens that the adventure map leads to. Each is defined beside its screen.

namespace ember::DungeonScreens {

/// `UIBossRaidPanel`, with its `SetUI`.
void OpenBossRaidPanel();
/// `UIOrdealDungeonPanel`, with its `SetUI`; `onClose` runs when it closes.
void OpenOrdealDungeonPanel(std::function<void()> onClose);
/// Whether any tab of `UISoulTowerDungeonPanel` is open.
bool CanOpenSoulTowerDungeonPanel();
/// `UIOldDungeonPanel`, with its `SetUI`.
void OpenOldDungeonPanel();

}  // namespace ember::DungeonScreens
