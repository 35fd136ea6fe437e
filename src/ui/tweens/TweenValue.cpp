/*
 * Blends two numbers by the tween's progress and reports the result when it differs from the last
 * one.
 */
#include "ui/tweens/TweenValue.h"

#include "engine/scene/Bindings.h"

namespace ember {

REGISTER_COMPONENT(TweenValue);

void TweenValue::OnUpdateTween(float value) {
    const float previous = std::exchange(TargetValue, Blend(StartValue, EndValue, value));
    // A first blend of 0 makes no call, because TargetValue starts at 0.
    if (action && TargetValue != previous) {
        action(TargetValue);
    }
}

void TweenValue::Bind(Bindings& b) {
    TweenBase::Bind(b);
    b("StartValue", StartValue);
    b("EndValue", EndValue);
}

}  // namespace ember
