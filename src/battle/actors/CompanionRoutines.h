#pragma once

#include <functional>
#include <initializer_list>
#include <string_view>

#include "engine/scene/Node.h"
#include "engine/scene/Routine.h"

namespace ember::CompanionRoutines {

/// Sets the flag, waits that long in game time and clears it; then the callback, if one is given. A routine
/// stopped early leaves the flag set: the next set-up clears it.
Routine CoolTime(bool* flag, float coolTime, std::function<void()> after = nullptr);

/// Waits `step` at a time, taking `decrement` off `duration`, until it is spent; `onStep` may end it early by
/// giving false. Then `onEnd`. A duration of 0 or less ends at once.
Routine Timed(float duration, float step, float decrement, std::function<bool()> onStep,
              std::function<void()> onEnd);

/// Stops and clears each slot, in the order given.
void StopAll(std::initializer_list<RoutineSlot*> slots);

/// The global effect that marks a companion's skill use, at the companion, when the effect exists.
void PlaySkillFx(Node& anchor, std::string_view effectName);

}  // namespace ember::CompanionRoutines
