/*
 * Builds delayed calls from coroutines: Invoke and InvokeRepeating start them on a component, and
 * the repeating one awaits the single one again and again.
 */
#include "core/scene/Routines.h"

namespace ember::GameExtensions {

void Invoke(Component& me, std::function<void()> theDelegate, float time, bool isUnscaled) {
    me.StartRoutine(ExecuteAfterTime(std::move(theDelegate), time, isUnscaled));
}

void InvokeRepeating(Component& me, std::function<void()> theDelegate, float time, float repeatRate,
                     bool isUnscaled) {
    me.StartRoutine(ExecuteAfterTimeRepeat(std::move(theDelegate), time, repeatRate, isUnscaled));
}

void CancelAllInvoke(Component& me) {
    me.StopAllRoutines();
}

Routine ExecuteAfterTime(std::function<void()> theDelegate, float delay, bool isUnscaled) {
    Task<> wait = isUnscaled ? WaitSecondsRealtime(delay) : WaitSeconds(delay);
    co_await wait;
    // An empty function is skipped after the wait, since calling it would throw.
    if (theDelegate) {
        theDelegate();
    }
}

Routine ExecuteAfterTimeRepeat(std::function<void()> theDelegate, float delay, float repeatRate,
                               bool isUnscaled) {
    // The function is copied, not moved, because later rounds need it again. With a delay of 2 and
    // a repeatRate of 0.5, the calls come at about 2, 2.5 and 3 seconds.
    co_await ExecuteAfterTime(theDelegate, delay, isUnscaled);
    // Has no exit of its own, so it runs until the routine is stopped.
    while (true) {
        co_await ExecuteAfterTime(theDelegate, repeatRate, isUnscaled);
    }
}

}  // namespace ember::GameExtensions
