/*
 * Shifts each listed rectangle every frame and adds the jump once its new position lies past the
 * end.
 */
#include "core/behaviours/UIAutoScrolling.h"

#include "engine/async/Time.h"
#include "engine/scene/Bindings.h"
#include "engine/widgets/RectTransform.h"

namespace ember {
namespace {

// The sign of the end gives the direction of travel: 101 is beyond 100, -101 is beyond -100, and
// an end of 0 is never passed.
bool IsBeyond(float value, float end) {
    return (end > 0 && value > end) || (end < 0 && value < end);
}

}  // namespace

REGISTER_COMPONENT(UIAutoScrolling);

void UIAutoScrolling::Bind(Bindings& b) {
    b("RtList", RtList);
    b("MoveDirection", MoveDirection);
    b("EndPos", EndPos);
    b("JumpPosition", JumpPosition);
}

void UIAutoScrolling::Update() {
    for (const Ref<RectTransform>& rect : RtList) {
        const Vector2 moved = rect->AnchoredPosition() + MoveDirection * Time::UnscaledDeltaTime();
        // Adding the jump to the moved position keeps the overshoot: with an end of -100 and a
        // jump of 300, -103 becomes 197.
        rect->SetAnchoredPosition(HasPassedEnd(moved) ? moved + JumpPosition : moved);
    }
}

bool UIAutoScrolling::HasPassedEnd(Vector2 position) const {
    return EndPos.x != 0 ? IsBeyond(position.x, EndPos.x) : IsBeyond(position.y, EndPos.y);
}

}  // namespace ember
