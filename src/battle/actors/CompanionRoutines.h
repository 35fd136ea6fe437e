#pragma once

#include <functional>

#include "engine/scene/Routine.h"

namespace ember::CompanionRoutines {

/// Sets the flag, waits that long in game time and clears it; then the callback, if one is given. A routine
/// stopped early leaves the flag set: the next set-up clears it.
Routine CoolTime(bool* flag, float coolTime, std::function<void()> after = nullptr);

/// Waits `step` at a time, taking `decrement` off `duration`, until it is spent; `onStep` may end it early by
/// giving false. Then `onEnd`. A duration of 0 or less ends at once.
Routine Timed(float duration, float step, float decrement, std::function<bool()> onStep,
              std::function<void()> onEnd);

}  // namespace ember::CompanionRoutines
