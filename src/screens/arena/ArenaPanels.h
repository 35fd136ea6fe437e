#pragma once

/// How the arena's screens are reached from the rest of the game.
namespace ember::ArenaPanels {

/// `UIArenaPanel.Open` on the world arena's tab, or on the server arena's.
void OpenArenaPanel(bool isServerArena);

/// The server arena when it is open to the player, else the world arena when that is; else nothing opens.
void OpenFromQuickMenu();

}  // namespace ember::ArenaPanels
