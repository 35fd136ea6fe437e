#pragma once

// Where other screens open the ad-removal package's offer.

namespace ember::AdRemovePackageScreens {

/// The ad-removal package at its discount, loaded and filled.
void OpenAdRemoveDiscountPopup();

}  // namespace ember::AdRemovePackageScreens
