/*
 * Counts `timer` down by `FrameSeconds`, which a subclass may override; with a `DisableTime` of 0
 * the first update already hides the node.
 */
#include "core/behaviours/AutoDisableTimer.h"

#include "engine/scene/Bindings.h"

namespace ember {

REGISTER_COMPONENT(AutoDisableTimer);

void AutoDisableTimer::Bind(Bindings& b) {
    b("DisableTime", DisableTime);
}

void AutoDisableTimer::Update() {
    timer -= FrameSeconds();
    if (timer <= 0) {
        SetActive(false);
    }
}

}  // namespace ember
