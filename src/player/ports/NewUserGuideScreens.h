#pragma once

/// What the new-user guide event asks of its HUD icon.
namespace ember::NewUserGuideScreens {

/// `SetActiveIcon` of the game panel's guide icon; nothing when the scene has none.
void SetActiveIcon(bool active, bool needRedDot);

}  // namespace ember::NewUserGuideScreens
