/*
 * Subscribes to the animator that shares the node and passes each event name to the registered
 * handler; without an animator or a handler, nothing happens.
 */
#include "core/behaviours/AnimationEventReceiver.h"

#include "engine/animation/Animator.h"

namespace ember {

REGISTER_COMPONENT(AnimationEventReceiver);

void AnimationEventReceiver::OnCreate() {
    if (auto* animator = GetComponent<Animator>()) {
        animator->onEvent.Subscribe(this, &AnimationEventReceiver::OnReceiveAnimationEvent);
    }
}

void AnimationEventReceiver::OnReceiveAnimationEvent(const std::string& eventName) {
    // A copy, as the handler may register another.
    if (const Handler handler = onReceive) {
        handler(eventName);
    }
}

}  // namespace ember
