#pragma once

#include "engine/scene/ControlEvent.h"
#include "engine/widgets/PointerEvent.h"
#include "engine/widgets/Widget.h"

namespace ember {

class Scrollbar;

/// Moves its `scrollContent` child behind its own rectangle as the player drags or turns the wheel, with
/// inertia and a spring at the ends. The drag handlers may be overridden, and called to forward a drag.
class ScrollView : public Widget, public DragHandler, public WheelHandler {
public:
    /// The normalised position, late in any frame in which the content has moved or changed size.
    ControlEvent<Vector2> changed;

    RectTransform& Content() const { return *content; }
    RectTransform& Viewport() const { return Rt(); }
    Scrollbar* VerticalBar() const { return verticalBar; }
    Scrollbar* HorizontalBar() const { return horizontalBar; }

    bool IsHorizontal() const { return horizontal; }
    bool IsVertical() const { return vertical; }
    void SetHorizontal(bool value) { horizontal = value; }
    void SetVertical(bool value) { vertical = value; }

    /// The content's anchored position.
    Vector2 ContentPosition() const;
    void SetContentPosition(Vector2 position);

    /// 0 shows the left end or the bottom, 1 the right end or the top. Setting one stops the inertia.
    Vector2 NormalizedPosition() const;
    float HorizontalNormalizedPosition() const { return NormalizedPosition().x; }
    float VerticalNormalizedPosition() const { return NormalizedPosition().y; }
    void SetNormalizedPosition(Vector2 position);
    void SetHorizontalNormalizedPosition(float position) { ScrollTo(Axis::Horizontal, position); }
    void SetVerticalNormalizedPosition(float position) { ScrollTo(Axis::Vertical, position); }
    /// Brings something in the content as near to the middle as the ends allow.
    void CenterOn(RectTransform& target);

    /// In canvas units a second.
    Vector2 Velocity() const { return velocity; }
    void StopMovement() { velocity = {}; }
    bool IsDragging() const { return dragging; }

    void OnDragPossible(const PointerEvent&) override { StopMovement(); }
    /// Only one that starts along a direction in which it scrolls and, inside a view that scrolls that way
    /// too, towards an end that it does not show yet.
    bool WantsDrag(const PointerEvent& event) const override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnWheel(const PointerEvent& event) override;

    float NaturalWidth() const override;
    float NaturalHeight(float width) const override;
    bool Expands(Axis axis) const override { return Scrolls(axis) || axis == Axis::Horizontal; }

    void Bind(Bindings& b) override;

protected:
    void OnBound() override;
    void OnDisable() override;
    /// An override calls this one.
    void LateUpdate() override;

private:
    /// The content positions between which the view is covered, on one axis.
    struct Range {
        float min = 0;
        float max = 0;

        float Limit(float position) const;
    };

    bool Scrolls(Axis axis) const { return axis == Axis::Horizontal ? horizontal : vertical; }
    Range RangeOf(Axis axis) const;
    bool IsInsideAViewScrolling(Axis axis) const;
    /// Whether the content can still follow a finger that goes that far along the axis.
    bool HasRoomTowards(Axis axis, float distance) const;
    void MoveAlong(Axis axis, float position);
    void ScrollTo(Axis axis, float normalized);
    void ScrollBy(Vector2 distance);
    void Coast(Axis axis, float seconds);
    void ShowBar(Scrollbar* bar, Axis axis) const;

    Ref<RectTransform> content;
    Ref<Scrollbar> verticalBar;
    Ref<Scrollbar> horizontalBar;
    bool horizontal = false;
    bool vertical = true;
    bool inertia = true;
    bool elastic = true;

    Vector2 velocity;
    bool dragging = false;
    Vector2 dragStartPointer;
    Vector2 dragStartContent;

    Vector2 lastPosition;
    Vector2 lastContentSize;
    Vector2 lastViewSize;
};

}  // namespace ember
