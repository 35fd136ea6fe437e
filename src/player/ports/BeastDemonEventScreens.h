#pragma once

/// What the beast demon event's model asks of its screens. Each does nothing when its screen cannot be had.
namespace ember::BeastDemonEventScreens {

/// The HUD's beast demon event icon, shown with its countdown, or hidden.
void SetActiveIcon(bool active);

}  // namespace ember::BeastDemonEventScreens
