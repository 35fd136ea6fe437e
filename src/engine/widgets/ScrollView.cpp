/*
 * Scrolls a content rectangle inside its own by moving the content's anchored position. Drags, the
 * wheel, scrollbars and code all end in `MoveAlong`, with `RangeOf` giving the positions at which
 * the content still covers the view. Drags may go past that range if `elastic` is set.
 * `LateUpdate` measures the speed during a drag, coasts and springs back after it, and reports
 * changes to the bars and to `changed`.
 */
#include "engine/widgets/ScrollView.h"

#include "engine/base/MathUtil.h"
#include "engine/scene/Bindings.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Input.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/Scrollbar.h"

namespace ember {

namespace {

/// The length that it asks for in the direction it scrolls, unless it is told to fit its content.
constexpr float DEFAULT_VIEW_LENGTH = 720;
// Canvas units for each notch.
constexpr float WHEEL_STEP = 120;

/// The part of its speed that coasting content still has after a second.
constexpr float SPEED_KEPT = 0.135f;
// In units per second; anything slower counts as standing still.
constexpr float REST_SPEED = 8;
/// How fast, per second, the measured speed follows the finger and overscroll springs back.
constexpr float SPEED_TRACKING_RATE = 20;
constexpr float SPRING_RATE = 14;
constexpr float REST_DISTANCE = 0.5f;
constexpr float POSITION_NOISE = 0.01f;
constexpr float RUBBER_GIVE = 0.55f;

/// The further the finger goes past an end, the less the content follows.
float Rubber(float overshoot, float viewLength) {
    // With a view of 550, an overshoot of 100 gives a pull of 55 and moves the content by 55 * 550
    // / 605 = 50. However far the finger goes, the result stays below the view's length.
    const float pull = std::abs(overshoot) * RUBBER_GIVE;
    return pull > 0 ? std::copysign(pull * viewLength / (pull + viewLength), overshoot) : 0;
}

}  // namespace

REGISTER_COMPONENT(ScrollView);

float ScrollView::Range::Limit(float position) const {
    return Clamp(position, min, max);
}

Vector2 ScrollView::ContentPosition() const {
    return content->AnchoredPosition();
}

void ScrollView::SetContentPosition(Vector2 position) {
    content->SetAnchoredPosition(position);
}

Vector2 ScrollView::NormalizedPosition() const {
    // An axis with nothing to scroll reports these: the left end and the top.
    Vector2 normalized{0, 1};
    for (const Axis axis : AXES) {
        if (const Range range = RangeOf(axis); range.max > range.min) {
            // The largest position maps to 0 and the smallest to 1. In a range from -300 to 0, a
            // position of -75 gives 75 / 300 = 0.25.
            Along(normalized, axis) = (range.max - Along(ContentPosition(), axis)) / (range.max - range.min);
        }
    }
    return normalized;
}

void ScrollView::SetNormalizedPosition(Vector2 position) {
    ScrollTo(Axis::Horizontal, position.x);
    ScrollTo(Axis::Vertical, position.y);
}

void ScrollView::CenterOn(RectTransform& target) {
    const Vector2 targetCenter = target.RectIn(Rt()).Center();
    // `ScrollBy` keeps to the range, so a target near an end comes into view without reaching the
    // centre.
    ScrollBy(Rt().LocalRect().Center() - targetCenter);
}

bool ScrollView::WantsDrag(const PointerEvent& event) const {
    // When a drag begins, the delta is the whole way from the press. An exact diagonal counts as
    // vertical.
    const Axis axis = std::abs(event.delta.x) > std::abs(event.delta.y) ? Axis::Horizontal : Axis::Vertical;
    if (!Scrolls(axis)) {
        return false;
    }
    // A short list in a row of a longer one would hold the rows still under a finger: a drag that it has no
    // room for goes on to the view around it.
    return !IsInsideAViewScrolling(axis) || HasRoomTowards(axis, Along(event.delta, axis));
}

bool ScrollView::IsInsideAViewScrolling(Axis axis) const {
    for (const Node* node = GetNode().Parent(); node; node = node->Parent()) {
        if (const auto* outer = node->GetComponent<ScrollView>(); outer && outer->Scrolls(axis)) {
            return true;
        }
    }
    return false;
}

bool ScrollView::HasRoomTowards(Axis axis, float distance) const {
    const Range range = RangeOf(axis);
    const float position = Along(ContentPosition(), axis);
    // Content that cannot scroll has equal ends and rests on them, so it has no room either way.
    return distance > 0 ? position < range.max - REST_DISTANCE : position > range.min + REST_DISTANCE;
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    dragging = true;
    // Taken in the view's space, which stays still while the content moves under the finger.
    dragStartPointer = Rt().WorldToLocal(event.position);
    dragStartContent = ContentPosition();
    StopMovement();
}

void ScrollView::OnDrag(const PointerEvent& event) {
    // The drag may have been ended already by `OnDisable` or `LateUpdate`, while the router still
    // sends its moves.
    if (!dragging) {
        return;
    }

    // Worked out from the start of the drag, not from the last move, so what an end or the rubber
    // holds back does not add up, and the content returns with the finger.
    const Vector2 wanted = dragStartContent + Rt().WorldToLocal(event.position) - dragStartPointer;
    for (const Axis axis : AXES) {
        if (Scrolls(axis)) {
            const float inside = RangeOf(axis).Limit(Along(wanted, axis));
            const float overshoot = elastic ? Along(wanted, axis) - inside : 0;
            MoveAlong(axis, inside + Rubber(overshoot, Along(Rt().Size(), axis)));
        }
    }
}

void ScrollView::OnEndDrag(const PointerEvent&) {
    dragging = false;
}

void ScrollView::OnWheel(const PointerEvent& event) {
    // Most mice have one wheel, so it also serves a view that only scrolls sideways.
    const Vector2 notches = vertical ? event.delta : Vector2{event.delta.x - event.delta.y, 0};
    // One notch of +1 in y lowers the content by 120 units, towards its top end.
    ScrollBy(-notches * WHEEL_STEP);
}

void ScrollView::ScrollBy(Vector2 distance) {
    const Vector2 wanted = ContentPosition() + distance;
    StopMovement();
    for (const Axis axis : AXES) {
        if (Scrolls(axis)) {
            // Stops dead at the ends: the rubber is for drags.
            MoveAlong(axis, RangeOf(axis).Limit(Along(wanted, axis)));
        }
    }
}

float ScrollView::NaturalWidth() const {
    if (horizontal && !Rt().Element().width.Is(Length::Mode::Fit)) {
        return DEFAULT_VIEW_LENGTH;
    }
    return content ? content->PreferredWidth() : 0;
}

float ScrollView::NaturalHeight(float width) const {
    if (vertical && !Rt().Element().height.Is(Length::Mode::Fit)) {
        return DEFAULT_VIEW_LENGTH;
    }
    // A view that scrolls sideways does not squeeze its content, whose height is therefore taken
    // at its own preferred width.
    return content ? content->PreferredHeight(horizontal ? content->PreferredWidth() : width) : 0;
}

void ScrollView::Bind(Bindings& b) {
    b("scrollContent", content);
    b.Optional("verticalBar", verticalBar);
    b.Optional("horizontalBar", horizontalBar);
    b("horizontal", horizontal);
    b("vertical", vertical);
    b("inertia", inertia);
    b("elastic", elastic);
    b("change", changed);
}

void ScrollView::OnBound() {
    if (verticalBar) {
        verticalBar->moved.Subscribe(this, &ScrollView::SetVerticalNormalizedPosition);
    }
    if (horizontalBar) {
        horizontalBar->moved.Subscribe(this, &ScrollView::SetHorizontalNormalizedPosition);
    }
}

void ScrollView::OnDisable() {
    Widget::OnDisable();
    dragging = false;
    StopMovement();
}

void ScrollView::LateUpdate() {
    if (!content) {
        return;
    }
    // A forwarded drag may never be told of its end.
    if (Input::WasReleased() && !Input::IsPointerDown()) {
        // With every pointer up, no drag can be going on, and without this the content would never
        // coast or spring back.
        dragging = false;
    }

    const float seconds = Time::UnscaledDeltaTime();
    // The check for zero keeps a frame without duration from dividing by it. At 60 frames a
    // second, each frame takes a third of the new speed, so a finger that pauses before letting go
    // throws the content little.
    if (dragging && inertia && seconds > 0) {
        velocity =
            Lerp(velocity, (ContentPosition() - lastPosition) / seconds, seconds * SPEED_TRACKING_RATE);
    } else if (!dragging) {
        Coast(Axis::Horizontal, seconds);
        Coast(Axis::Vertical, seconds);
    }

    const auto now = std::tuple(ContentPosition(), content->Size(), Rt().Size());
    // `last` refers to the three fields, so assigning to it stores them. This must follow the
    // speed measurement above, which needs the previous position.
    if (auto last = std::tie(lastPosition, lastContentSize, lastViewSize); last != now) {
        last = now;
        ShowBar(horizontalBar, Axis::Horizontal);
        ShowBar(verticalBar, Axis::Vertical);
        changed.Emit(NormalizedPosition());
    }
}

ScrollView::Range ScrollView::RangeOf(Axis axis) const {
    const Rect view = Rt().LocalRect();
    const Rect contentRect = content->LocalRect();
    const Rect bounds = content->GetNode().LocalTransform().Bounds(contentRect);
    const float spare = Along(view.Size() - bounds.Size(), axis);
    // The position at which the lower edges of content and view coincide. For a view from -250 to
    // 250 and content from -550 to 250 at position 250, this is 250 - 250 + 550 = 550. With 300 to
    // spare, the range is 250 to 550.
    const float lowEdgesMeet = Along(ContentPosition() + view.Min() - bounds.Min(), axis);
    if (spare < -REST_DISTANCE) {
        return {lowEdgesMeet + spare, lowEdgesMeet};
    }

    // Content that is too short to scroll rests on the side of its pivot.
    const float rest = lowEdgesMeet + spare * Along(content->Pivot(), axis);
    // Equal ends make `Limit` bring any position back to rest.
    return {rest, rest};
}

void ScrollView::MoveAlong(Axis axis, float position) {
    Vector2 moved = ContentPosition();
    Along(moved, axis) = position;
    SetContentPosition(moved);
}

void ScrollView::ScrollTo(Axis axis, float normalized) {
    const Range range = RangeOf(axis);
    Along(velocity, axis) = 0;
    // A value that is not finite goes to the end that 0 stands for. One outside 0 to 1 lands past
    // the end, and `Coast` brings it back on an axis that scrolls.
    MoveAlong(axis, std::isfinite(normalized) ? LerpUnclamped(range.max, range.min, normalized) : range.max);
}

void ScrollView::Coast(Axis axis, float seconds) {
    if (!Scrolls(axis)) {
        return;
    }

    float& speed = Along(velocity, axis);
    const float start = Along(ContentPosition(), axis);
    const float position = start + speed * seconds;
    const float inside = RangeOf(axis).Limit(position);
    // At 60 frames a second this is about 0.79, so an overshoot of 10 shrinks to 7.9 in one frame.
    // Without `elastic` it is 0, which stops the content at the end at once.
    const float slack = elastic ? std::exp(-SPRING_RATE * seconds) : 0;

    // Inside the range the speed fades slowly; past an end it falls by the square of the slack, so
    // that the spring wins.
    speed *= position == inside ? std::pow(SPEED_KEPT, seconds) : slack * slack;
    if (std::abs(speed) < REST_SPEED) {
        speed = 0;
    }

    const float overshoot = (position - inside) * slack;
    const float end = std::abs(overshoot) < REST_DISTANCE ? inside : inside + overshoot;
    // Content at rest is left alone, so it is not placed again on every frame.
    if (std::abs(end - start) > POSITION_NOISE) {
        MoveAlong(axis, end);
    }
}

void ScrollView::ShowBar(Scrollbar* bar, Axis axis) const {
    if (bar) {
        const Range range = RangeOf(axis);
        const float view = Along(Rt().Size(), axis);
        // The handle's part of the bar: a view of 500 with a range of 300 gives 500 / 800 = 0.625,
        // and 1 means that there is nothing to scroll.
        const float share = range.max > range.min ? view / (view + range.max - range.min) : 1;
        bar->Show(axis, Along(NormalizedPosition(), axis), share);
    }
}

}  // namespace ember
