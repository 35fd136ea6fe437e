#pragma once

/// What the special mission model asks of its popup and HUD icon.
namespace ember::SpecialMissionScreens {

/// `UISpecialMissionPopup.SetActiveIcon`: shows or hides the HUD icon, with its red dot. Nothing when the
/// scene has no icon.
void SetActiveIcon(bool active, bool needRedDot);
/// Pushes the popup; false when it cannot be had.
bool PushSpecialMissionPopup();
/// Whether the popup is in view: an answer that comes after it was left shows nothing over the next screen.
bool IsPopupInView();
/// A claim or extension was refused: the popup in view says so, and nothing shows once it was left.
void SayRefused();

}  // namespace ember::SpecialMissionScreens
