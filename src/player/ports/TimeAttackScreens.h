#pragma once

/// What the time attack's start of play asks of its popup.
namespace ember::TimeAttackScreens {

/// Shows the HUD icon, with its red dot, while a mission is active; nothing without a popup.
void InitTimeAttackIcon();

}  // namespace ember::TimeAttackScreens
