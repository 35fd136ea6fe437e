#pragma once

/// What the hot-time rules ask of the hot-time popup.
namespace ember::HotTimeScreens {

/// `UIHotTimePopup.SetActiveIcon`: shows or hides the HUD icon with its red dot. Nothing without the popup.
void SetActiveIcon(bool active, bool needRedDot);

}  // namespace ember::HotTimeScreens
