#pragma once

// What the starter and ad-removal package models ask of their screens. Each does nothing when its screen or
// the game panel cannot be had.

namespace ember::StarterPackageScreens {

/// Pushes the `UIStarterPackagePopup` and calls its `SetUI`.
void OpenStarterPackagePopup(int packageId);
/// The slots of the game panel's `starterPackageIconList`; 0 without the panel.
int IconSlotCount();
/// `SetActiveIcon` of the slot's icon; nothing for a slot without one.
void SetActiveIcon(int slot, bool active, int packageId, bool needRedDot);

}  // namespace ember::StarterPackageScreens

namespace ember::AdRemovePackageScreens {

/// The ad-removal package at its discount, loaded and filled.
void OpenAdRemoveDiscountPopup();
/// `SetActiveIcon` of the game panel's `adRemovePackageIcon`.
void SetActiveIcon(bool active, bool needRedDot);

}  // namespace ember::AdRemovePackageScreens
