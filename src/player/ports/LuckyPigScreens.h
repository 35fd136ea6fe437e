#pragma once

/// What the lucky pig model asks of its screens.
namespace ember::LuckyPigScreens {

/// `UILuckyPigIcon.SetActiveIcon` of the HUD: shows or hides the icon with its red dot.
void SetActiveIcon(bool active, bool needRedDot);

}  // namespace ember::LuckyPigScreens
