/*
 * Each enable hides the target and restarts the countdown, and the update that uses it up shows
 * the target.
 */
#include "core/behaviours/AutoEnableTimer.h"

#include "engine/async/Time.h"
#include "engine/scene/Bindings.h"

namespace ember {

REGISTER_COMPONENT(AutoEnableTimer);

void AutoEnableTimer::Bind(Bindings& b) {
    b("TargetObj", TargetObj);
    b("EnableTime", EnableTime);
}

void AutoEnableTimer::ResetTimer() {
    activateTarget = false;
    timer = EnableTime;
    TargetObj->SetActive(false);
}

void AutoEnableTimer::Update() {
    // Once shown, the target can be hidden by others without coming back; if something else shows
    // it early, the countdown pauses.
    if (activateTarget || TargetObj->ActiveSelf()) {
        return;
    }

    timer -= Time::DeltaTime();
    if (timer <= 0) {
        activateTarget = true;
        TargetObj->SetActive(true);
    }
}

}  // namespace ember
