#pragma once

/// What the special mission model asks of its popup and HUD icon.
namespace ember::SpecialMissionScreens {

/// `UISpecialMissionPopup.SetActiveIcon`: shows or hides the HUD icon, with its red dot. Nothing when the
/// scene has no icon.
void SetActiveIcon(bool active, bool needRedDot);
/// Pushes the popup; false when it cannot be had.
bool PushSpecialMissionPopup();

}  // namespace ember::SpecialMissionScreens
