/*
 * Registers a handler with its Receiver on start and switches FxObj on when the event "spit_2"
 * arrives.
 */
#include "battle/effects/AnimationEventReceiver_Monster73.h"

#include "core/behaviours/AnimationEventReceiver.h"
#include "engine/async/Callback.h"
#include "engine/scene/Bindings.h"

namespace ember {

REGISTER_COMPONENT(AnimationEventReceiver_Monster73);

void AnimationEventReceiver_Monster73::Bind(Bindings& b) {
    b("Receiver", Receiver);
    b("FxObj", FxObj);
}

void AnimationEventReceiver_Monster73::OnStart() {
    Receiver->RegisterDelegate(Callback(this, &AnimationEventReceiver_Monster73::OnAnimationEvent));
}

void AnimationEventReceiver_Monster73::OnAnimationEvent(const std::string& eventName) {
    // Other event names are ignored, and nothing here switches the object off again.
    if (eventName == "spit_2") {
        FxObj->SetActive(true);
    }
}

}  // namespace ember
