#pragma once

namespace ember {

// The soldier info panel, which the character view opens. It is defined beside its screen.

namespace SoldierScreens {

/// False while the game has no such panel.
bool HasSoldierInfoPanel();
/// Pushes `UISoldierInfoPanel` and sets it up.
void ShowSoldierInfoPanel();

}  // namespace SoldierScreens
}  // namespace ember
