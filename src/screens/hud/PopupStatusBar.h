#pragma once

#include <cstdint>
#include <vector>

// The status bar that popups show over themselves while they are on top: the game panel's
// `PopupTopStatusBar`. Outside the main scene there is no game panel, and nothing is shown.
namespace ember {
class UIManagedPanel;
}

namespace ember::PopupStatusBar {

/// Shows the bar in front, with one counter per item id and no action on the portrait.
void Show(const std::vector<int64_t>& itemIds);
/// The price's currency alone; a price without one (an id below 1) hides the bar.
void ShowCurrency(int64_t itemId);
void Hide();
/// Whether the popup is the one in front, whose bar it is: a popup that redraws under another leaves the bar
/// to the one above.
bool IsInFront(const UIManagedPanel& popup);

}  // namespace ember::PopupStatusBar
