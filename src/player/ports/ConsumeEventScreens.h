#pragma once

#include "player/ports/LoginModels.h"

/// What the consume events' model asks of their screens.
namespace ember::ConsumeEventScreens {

/// `UIConsumeEventIcon.SetActiveIcon` of the HUD icon of that event: shows or hides it with its red dot.
void SetActiveIcon(LoginModels::ConsumeEventType eventType, bool active, bool needRedDot);

}  // namespace ember::ConsumeEventScreens
