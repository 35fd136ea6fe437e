#pragma once

namespace ember {

// The popup in which a boss doll's look is chosen, which the doll tab opens. It is defined beside its screen.

namespace BossDollAppearanceScreens {

/// False while the game has no such screen.
bool HasBossDollAppearancePopup();
/// Pushes `UIChangeBossDollAppearancePopup`, then its `SetUI`.
void ShowBossDollAppearancePopup();

}  // namespace BossDollAppearanceScreens
}  // namespace ember
