#pragma once

/// What the special appearance model asks of the appearance screens.
namespace ember::AppearanceScreens {

/// `UISpecialAppearanceInfoPopup.Open` for the look; nothing when the popup cannot be had.
void OpenSpecialAppearanceInfoPopup(int specialAppearanceId);

}  // namespace ember::AppearanceScreens
