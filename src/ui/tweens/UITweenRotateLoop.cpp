/*
 * Adds the speed times the unscaled frame time to the rotation on each frame.
 */
#include "ui/tweens/UITweenRotateLoop.h"

#include "engine/scene/Bindings.h"
#include "engine/widgets/RectTransform.h"
#include "ui/TargetOrOwn.h"

namespace ember {

namespace {

constexpr float FULL_TURN = 360;

}  // namespace

REGISTER_COMPONENT(UITweenRotateLoop);

void UITweenRotateLoop::Bind(Bindings& b) {
    b.Optional("target", target);
    b("speed", speed);
}

void UITweenRotateLoop::Update() {
    if (RectTransform* spun = TargetOrOwn(target, *this)) {
        Node& node = spun->GetNode();
        // Wrapping keeps the angle within one turn, so it does not grow and lose precision in a
        // long spin: 350 degrees plus 20 becomes 10.
        node.SetLocalRotation(Repeat(node.LocalRotation() + speed * Time::UnscaledDeltaTime(), FULL_TURN));
    }
}

}  // namespace ember
