/*
 * Moves the scroll view's normalized position by a fixed step on each update and turns round at
 * either end, while pointer events set the flag that holds it still.
 */
#include "screens/summon_events/UIAutoScrollView.h"

#include <algorithm>

#include "engine/async/Time.h"
#include "engine/scene/Bindings.h"
#include "engine/scene/Node.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/ScrollView.h"

namespace ember {

REGISTER_COMPONENT(UIAutoScrollView);

void UIAutoScrollView::Bind(Bindings& b) {
    b("scrollRect", scrollRect);
    b("scrollSpeed", scrollSpeed);
    b("isScrolling", isScrolling);
}

void UIAutoScrollView::OnPointerDown(const PointerEvent&) {
    isTouching = true;
}

void UIAutoScrollView::OnPointerUp(const PointerEvent&) {
    isTouching = false;
}

void UIAutoScrollView::Update() {
    // The null check must stay first, since the tests after it go through the ref.
    if (!scrollRect || !scrollRect->IsHorizontal() || !scrollRect->GetNode().ActiveInHierarchy() ||
        !scrollRect->Enabled() || !isScrolling || isTouching) {
        return;
    }
    // Content that fits has nowhere to go.
    if (scrollRect->Content().Width() <= scrollRect->Viewport().Width()) {
        return;
    }
    float position =
        scrollRect->HorizontalNormalizedPosition() + scrollDirection * scrollSpeed * Time::FIXED_DELTA_TIME;
    // Turning and clamping go together: with a step of 0.002, 0.999 becomes 1.001, is set to 1,
    // and the next update gives 0.998.
    if (position <= 0 || position >= 1) {
        scrollDirection = -scrollDirection;
        position = std::clamp(position, 0.0f, 1.0f);
    }
    scrollRect->SetHorizontalNormalizedPosition(position);
}

}  // namespace ember
