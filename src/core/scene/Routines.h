#pragma once

#include "engine/scene/Component.h"

namespace ember::Common {

inline void StopAndNullCoroutine(RoutineSlot& routine) {
    routine.StopAndClear();
}

/// Stops what the slot holds, and starts the next one if the component's node is active.
inline void StopAndStartCoroutine(Component& me, RoutineSlot& routine, Routine nextRoutine) {
    me.RestartRoutine(routine, std::move(nextRoutine));
}

}  // namespace ember::Common

namespace ember::KvUtill {

/// A wait in game time.
inline Task<> GetWaitForSeconds(float delay) {
    return WaitSeconds(delay);
}

}  // namespace ember::KvUtill

/// Calls after a delay. They run as routines of `me`, and so end when its node goes inactive.
namespace ember::GameExtensions {

void Invoke(Component& me, std::function<void()> theDelegate, float time, bool isUnscaled = false);
void InvokeRepeating(Component& me, std::function<void()> theDelegate, float time, float repeatRate,
                     bool isUnscaled = false);

/// Stops every routine of `me`, also those that were started in other ways.
void CancelAllInvoke(Component& me);

Routine ExecuteAfterTime(std::function<void()> theDelegate, float delay, bool isUnscaled);
Routine ExecuteAfterTimeRepeat(std::function<void()> theDelegate, float delay, float repeatRate,
                               bool isUnscaled);

}  // namespace ember::GameExtensions
