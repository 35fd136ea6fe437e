#pragma once

#include "engine/scene/Component.h"
#include "engine/widgets/PointerEvent.h"

namespace ember {

/// Turns presses on its node into signals, for code that adds it at run time.
class PressTrigger : public Component, public PressHandler {
public:
    Signal<const PointerEvent&> pressed;
    Signal<const PointerEvent&> released;
    Signal<const PointerEvent&> clicked;

    void OnPointerDown(const PointerEvent& event) override { pressed.Emit(event); }
    void OnPointerUp(const PointerEvent& event) override { released.Emit(event); }
    void OnPointerClick(const PointerEvent& event) override { clicked.Emit(event); }
};

/// The same for drags.
class DragTrigger : public Component, public DragHandler {
public:
    Signal<const PointerEvent&> began;
    Signal<const PointerEvent&> dragged;
    Signal<const PointerEvent&> ended;

    void OnBeginDrag(const PointerEvent& event) override { began.Emit(event); }
    void OnDrag(const PointerEvent& event) override { dragged.Emit(event); }
    void OnEndDrag(const PointerEvent& event) override { ended.Emit(event); }
};

}  // namespace ember
