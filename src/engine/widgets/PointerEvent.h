#pragma once

#include "engine/async/Ref.h"
#include "engine/base/Geometry.h"

namespace ember {

class Node;

/// The state of one finger, or of the mouse. Positions are in canvas units, the UI's world space.
struct PointerEvent {
    int pointerId = 0;
    Vector2 position;
    /// The latest movement. For the wheel, its notches.
    Vector2 delta;
    Vector2 pressPosition;
    /// The topmost node under the pointer now.
    Ref<Node> hovered;
    /// The node that takes the press, and the one that takes the drag.
    Ref<Node> pressed;
    Ref<Node> dragged;
};

/// A component that implements one of the handlers below catches the pointer over its node's rectangle.
/// An event goes to the nearest node, from the one that was hit upward, with a handler for it, and there to
/// every enabled component that has one.
class PointerHandler {
public:
    virtual ~PointerHandler() = default;
};

class PressHandler : public virtual PointerHandler {
public:
    virtual void OnPointerDown(const PointerEvent&) {}
    /// On release, wherever that is, or when a drag takes the pointer to another node.
    virtual void OnPointerUp(const PointerEvent&) {}
    /// After a release over the node that was pressed.
    virtual void OnPointerClick(const PointerEvent&) {}
};

class DragHandler : public virtual PointerHandler {
public:
    /// At the press, before it is known whether a drag follows.
    virtual void OnDragPossible(const PointerEvent&) {}
    /// False passes a drag that starts this way to a handler further up, if there is one that wants it.
    virtual bool WantsDrag(const PointerEvent&) const { return true; }

    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}
};

class DropHandler : public virtual PointerHandler {
public:
    /// A drag was released over this node. Called before the dragged node's `OnEndDrag`.
    virtual void OnDrop(const PointerEvent& event) = 0;
};

class WheelHandler : public virtual PointerHandler {
public:
    virtual void OnWheel(const PointerEvent& event) = 0;
};

}  // namespace ember
