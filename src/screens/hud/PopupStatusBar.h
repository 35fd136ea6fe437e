#pragma once

#include <cstdint>
#include <vector>

// The status bar that popups show over themselves while they are in front: the game panel's
// `PopupTopStatusBar`. Outside the main scene there is no game panel, and nothing is shown.
namespace ember {
class Component;
class UIManagedPanel;
}  // namespace ember

namespace ember::PopupStatusBar {

/// The bar belongs to the panel in front. The owner is the caller, or any part of its panel: a panel below
/// the one in front that asks, from a redraw or a listener, changes nothing, and sets its bar again once it
/// is in front again (in `OnMaximize` or its redraw). While the bar still shows for it, under a popup that
/// shows none of its own, it keeps the bar following its state. One that no panel holds is always heard.
///
/// Shows the bar with one counter per item id and no action on the portrait.
void Show(const Component& owner, const std::vector<int64_t>& itemIds);
/// The price's currency alone; a price without one (an id below 1) hides the bar.
void ShowCurrency(const Component& owner, int64_t itemId);
/// Hides the bar when the owner is in front, or showed it last: a panel that closes under the one in front
/// leaves the front one's.
void Hide(const Component& owner);
/// Whether the bar is the owner's to set.
bool IsInFront(const Component& owner);

}  // namespace ember::PopupStatusBar
