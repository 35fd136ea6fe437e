#pragma once

#include "engine/async/Signal.h"
#include "engine/widgets/PointerEvent.h"
#include "engine/widgets/Widget.h"

namespace ember {

/// Shows which part of a scroll view's content is in sight, and scrolls when it is pressed or dragged. It
/// hides its `scrollThumb` and lets the pointer through while everything is in sight.
class Scrollbar : public Widget, public PressHandler, public DragHandler {
public:
    /// The position that the player asks for: 0 is the left or the bottom.
    Signal<float> moved;

    void Show(Axis newAxis, float position, float shareInSight);

    void OnPointerDown(const PointerEvent& event) override { OnDrag(event); }
    void OnDrag(const PointerEvent& event) override;
    bool LetsPointerIn(Vector2, const Rect&) const override;

    void Bind(Bindings& b) override;

private:
    Ref<RectTransform> thumb;
    Axis axis = Axis::Vertical;
    float thumbShare = 1;
};

}  // namespace ember
