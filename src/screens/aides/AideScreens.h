#pragma once

namespace ember {

// The aide panel, which the character view opens. It is defined beside its screen.

namespace AideScreens {

/// False while the game has no such panel.
bool HasAidePanel();
/// Pushes `UIAidePanel` and sets it up.
void ShowAidePanel();

}  // namespace AideScreens
}  // namespace ember
