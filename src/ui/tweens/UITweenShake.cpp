/*
 * Puts the node at a random point of a circle around its local origin whenever the interval has
 * run out, and back on the origin while `run` is off.
 */
#include "ui/tweens/UITweenShake.h"

#include "engine/base/Random.h"
#include "engine/scene/Bindings.h"
#include "engine/widgets/RectTransform.h"
#include "ui/TargetOrOwn.h"

namespace ember {

REGISTER_COMPONENT(UITweenShake);

void UITweenShake::Bind(Bindings& b) {
    b.Optional("TargetRt", TargetRt);
    b("run", run);
    b("shakeValue", shakeValue);
    b("distanceValue", distanceValue);
}

void UITweenShake::Update() {
    // TargetRt only decides whether anything happens; the node that moves is this component's own.
    if (!TargetOrOwn(TargetRt, *this)) {
        return;
    }

    if (!run) {
        GetNode().SetLocalPosition(Vector3::Zero());
    } else if (distance < distanceValue) {
        // Time gathers until it reaches distanceValue, and the frame after that jumps. A
        // distanceValue of 0 jumps on every frame.
        distance += Time::UnscaledDeltaTime();
    } else {
        Jump();
    }
}

void UITweenShake::Jump() {
    const float angle = Random::Range(0.f, 2 * PI);
    distance = 0;
    GetNode().SetLocalPosition(Vector3{std::cos(angle), std::sin(angle)} * shakeValue);
}

}  // namespace ember
