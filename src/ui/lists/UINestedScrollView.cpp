/*
 * Passes a drag that starts on a nested scroll view either to the pager or to the view itself. The
 * view hands its drag events to the helper, which chooses by the first movement and calls the
 * receiver's `OnBeginDragEvent`, `OnDragEvent` and `OnEndDragEvent`. In the nested view these run
 * the base class's scrolling, and so do not come back to the helper. All helpers share one `drag`
 * record.
 */
#include "ui/lists/UINestedScrollView.h"

#include "core/log/DebugWrapper.h"
#include "engine/scene/Bindings.h"
#include "ui/lists/UINestedScrollViewParent.h"

namespace ember {

namespace {

using State = UINestedScrollViewHelper::State;

// `helper` is the one that began the drag, so that hiding another view does not end it.
struct NestedDrag {
    State curState = State::NONE;
    int pointerId = 0;
    Ref<UINestedScrollViewHelper> helper;
};

Resettable<NestedDrag> drag;

}  // namespace

REGISTER_COMPONENT(UINestedScrollView);
REGISTER_COMPONENT(UINestedScrollViewHelper);

void UINestedScrollView::OnBeginDrag(const PointerEvent& event) {
    // The base class's scrolling is reached only through the helper, so without one the view does
    // not follow drags at all.
    if (helper) {
        helper->OnBeginDrag(event);
    }
}

void UINestedScrollView::OnDrag(const PointerEvent& event) {
    if (helper) {
        helper->OnDrag(event);
    }
}

void UINestedScrollView::OnEndDrag(const PointerEvent& event) {
    if (helper) {
        helper->OnEndDrag(event);
    }
}

void UINestedScrollView::OnCreate() {
    helper = GetComponent<UINestedScrollViewHelper>();
    if (!helper) {
        DebugWrapper::LogError("UINestedScrollView 에는 UINestedScrollViewHelper 가 반드시 필요합니다");
    }
}

void UINestedScrollViewHelper::OnBeginDrag(const PointerEvent& event) {
    // A second finger is turned away here, and its later events then fail the test of `pointerId`.
    if (drag->curState != State::NONE) {
        return;
    }

    // A first movement of (5, -3) goes to the pager. Equal parts, such as (4, 4), go to the nested
    // view.
    if (std::abs(event.delta.x) > std::abs(event.delta.y)) {
        drag = NestedDrag{State::DRAG_PARENT_SCROLLVIEW, event.pointerId, this};
        ParentScrollView->OnBeginDragEvent(event);
    } else {
        drag = NestedDrag{State::DRAG_NESTED_SCROLLVIEW, event.pointerId, this};
        nestedScrollView->OnBeginDragEvent(event);
    }
}

void UINestedScrollViewHelper::OnDrag(const PointerEvent& event) {
    if (event.pointerId != drag->pointerId) {
        return;
    }

    if (drag->curState == State::DRAG_PARENT_SCROLLVIEW) {
        ParentScrollView->OnDragEvent(event);
    } else {
        nestedScrollView->OnDragEvent(event);
    }
}

void UINestedScrollViewHelper::OnEndDrag(const PointerEvent& event) {
    if (event.pointerId != drag->pointerId) {
        return;
    }

    // Frees the record before the event is passed on, while the old state still picks the
    // receiver.
    if (std::exchange(drag->curState, State::NONE) == State::DRAG_PARENT_SCROLLVIEW) {
        ParentScrollView->OnEndDragEvent(event);
    } else {
        nestedScrollView->OnEndDragEvent(event);
    }
}

void UINestedScrollViewHelper::Bind(Bindings& b) {
    b("ParentScrollView", ParentScrollView);
}

void UINestedScrollViewHelper::OnCreate() {
    drag->curState = State::NONE;
    nestedScrollView = GetComponent<UINestedScrollView>();
    if (!nestedScrollView) {
        DebugWrapper::LogError(
            "UINestedScrollViewHelper 오브젝트에 scrollRect 컴포넌트가 없으므로 동작할 수 없습니다");
    }
}

// A hidden view is never told that its drag has ended, which would block every later one.
void UINestedScrollViewHelper::OnDisable() {
    if (drag->curState != State::NONE && drag->helper.Get() == this) {
        OnEndDrag({.pointerId = drag->pointerId});
    }
}

}  // namespace ember
