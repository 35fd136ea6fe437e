#pragma once

namespace ember {

// The doll collection panel, which the doll tab opens. It is defined beside its screen.

namespace DollCollectionScreens {

/// False while the game has no such screen.
bool HasDollCollectionPanel();
/// Pushes `UIDollCollectionPanel`, then its `RefreshUI(true)`.
void ShowDollCollectionPanel();

}  // namespace DollCollectionScreens
}  // namespace ember
