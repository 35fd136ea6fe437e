#pragma once

/// The dungeon window, as the dungeon models reopen it after a settlement.
namespace ember::DungeonScreens {

/// `UISoulTowerDungeonPanel`, pushed on the panel stack.
void OpenSoulTowerDungeonPanel();

}  // namespace ember::DungeonScreens
