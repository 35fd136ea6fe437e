/*
 * Passes drags on to a scroll view while telling its owner when a drag ends and where a tap lands.
 * SetUI supplies the target and both callbacks; without a target, drags are not forwarded.
 */
#include "screens/tutorial/TutorialDragProxy.h"

#include "engine/scene/Bindings.h"
#include "engine/widgets/ScrollView.h"

namespace ember {

REGISTER_COMPONENT(TutorialDragProxy);

void TutorialDragProxy::SetUI(ScrollView& newTarget, std::function<void()> newOnDragEnd,
                              std::function<void(Vector2)> newOnTap) {
    target = &newTarget;
    onDragEnd = std::move(newOnDragEnd);
    onTap = std::move(newOnTap);
}

void TutorialDragProxy::OnBeginDrag(const PointerEvent& event) {
    if (target) {
        target->OnBeginDrag(event);
    }
}

void TutorialDragProxy::OnDrag(const PointerEvent& event) {
    if (target) {
        target->OnDrag(event);
    }
}

void TutorialDragProxy::OnEndDrag(const PointerEvent& event) {
    if (target) {
        target->OnEndDrag(event);
    }
    // The page may end the tutorial and destroy this catcher: the callback comes last.
    if (const std::function<void()> ended = onDragEnd) {
        ended();
    }
}

}  // namespace ember

namespace ember {

// Calls a local copy, so the function stays alive even if the tap destroys this component; an
// empty callback is skipped.
void TutorialDragProxy::OnPointerClick(const PointerEvent& event) {
    if (const std::function<void(Vector2)> tapped = onTap) {
        tapped(event.position);
    }
}

}  // namespace ember
