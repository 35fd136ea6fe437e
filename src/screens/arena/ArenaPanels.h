#pragma once

/// How the arena's screens are reached from the end of a fight.
namespace ember::ArenaPanels {

/// `UIArenaPanel.Open` on the world arena's tab, or on the server arena's.
void OpenArenaPanel(bool isServerArena);

}  // namespace ember::ArenaPanels
