#pragma once

namespace ember {

// The trait info panel, which the character view opens. It is defined beside its screen.

namespace TraitScreens {

/// False while the game has no such panel.
bool HasTraitInfoPanel();
/// Pushes `UITraitInfoPanel` and sets it up.
void ShowTraitInfoPanel();

}  // namespace TraitScreens
}  // namespace ember
