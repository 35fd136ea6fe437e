#pragma once

#include <functional>

#include "engine/base/TextId.h"

// What the battle field's screens ask of the in-fight battle field view.

namespace ember::BattleFieldFightScreens {

/// Starts the fight's stop countdown of that many seconds of pause, titled by the text; the action runs when
/// it reaches zero.
void ShowStopTimer(float seconds, TextId text, std::function<void()> onTimeOut);

/// Closes the in-fight reservation and confirm popups.
void CloseInFightPopups();

}  // namespace ember::BattleFieldFightScreens
