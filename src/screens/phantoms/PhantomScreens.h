#pragma once

namespace ember {

// The phantom info panel, which the doll tab opens. It is defined beside its screen.

namespace PhantomScreens {

/// False while the game has no such screen.
bool HasPhantomInfoPanel();
/// Pushes `UIPhantomInfoPanel`, then its `SetUI`.
void ShowPhantomInfoPanel();

}  // namespace PhantomScreens
}  // namespace ember
