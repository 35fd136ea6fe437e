/*
 * Turns touches and wheel turns into calls on the handlers of the nodes under them. A press
 * creates the pointer's entry in `pointers`, moves update its event and may start a drag, and the
 * release removes it, so each pointer's touches must come in that order. The event carries the
 * chosen nodes from step to step. A drag may replace the node picked at the press, and its release
 * then ends in a drop rather than a click.
 */
#include "engine/widgets/PointerRouter.h"

#include "engine/scene/Component.h"
#include "engine/widgets/NodeWidgets.h"
#include "engine/widgets/PressableWhileLocked.h"

namespace ember {

namespace {

// While input is locked, the topmost node alone decides: a pressable window beneath another node
// gets nothing, and null stands for no hit.
Node* TopHit(Vector2 position) {
    const std::vector<Node*> hits = Input::HitsAt(position);
    Node* top = hits.empty() ? nullptr : hits.front();
    if (Input::IsLocked() && !(top && top->GetComponentInParent<PressableWhileLocked>())) {
        return nullptr;
    }
    return top;
}

template <class Handler, class Test>
Node* Nearest(Node* from, Test accepts) {
    for (Node* node = from; node; node = node->Parent()) {
        bool found = false;
        // Once one handler on the node accepts, the rest are not tested.
        ForEachEnabled<Handler>(*node, [&](const Handler& handler) { found = found || accepts(handler); });
        if (found) {
            return node;
        }
    }
    return nullptr;
}

template <class Handler>
Node* Nearest(Node* from) {
    return Nearest<Handler>(from, [](const Handler&) { return true; });
}

// Every handler that was there at the start is called, even if an earlier one has hidden the node.
template <class Handler>
void Send(Node* node, void (Handler::*method)(const PointerEvent&), const PointerEvent& event) {
    if (!node || !node->ActiveInHierarchy()) {
        return;
    }

    std::vector<Ref<Handler>> handlers;
    ForEachEnabled<Handler>(*node, [&](Handler& handler) { handlers.emplace_back(&handler); });
    for (const Ref<Handler>& handler : handlers) {
        if (handler) {
            RunGuarded([&] { (handler.Get()->*method)(event); });
        }
    }
}

}  // namespace

void PointerRouter::Route(const Touch& touch) {
    if (touch.phase == TouchPhase::Began) {
        // An id that is still down ends its old press here, with neither click nor drop.
        Release(touch.pointerId, false);
        Press(touch);
        return;
    }

    // Throws `std::out_of_range` for an id that has had no press. Moving before the release makes
    // the final position count.
    Move(pointers.at(touch.pointerId), touch.position);
    if (touch.phase == TouchPhase::Ended) {
        Release(touch.pointerId, true);
    }
}

void PointerRouter::RouteWheel(Vector2 position, Vector2 notches) {
    const PointerEvent event{.position = position, .delta = notches, .hovered = TopHit(position)};
    Send(Nearest<WheelHandler>(event.hovered), &WheelHandler::OnWheel, event);
}

void PointerRouter::Press(const Touch& touch) {
    Node* hit = TopHit(touch.position);
    Pointer& pointer = pointers[touch.pointerId];
    pointer.firstHit = hit;
    pointer.event = {.pointerId = touch.pointerId,
                     .position = touch.position,
                     .pressPosition = touch.position,
                     .hovered = hit,
                     .pressed = Nearest<PressHandler>(hit),
                     .dragged = Nearest<DragHandler>(hit)};

    Send(pointer.event.pressed, &PressHandler::OnPointerDown, pointer.event);
    Send(pointer.event.dragged, &DragHandler::OnDragPossible, pointer.event);
}

void PointerRouter::Move(Pointer& pointer, Vector2 position) {
    PointerEvent& event = pointer.event;
    // A pointer held still sends no `OnDrag`, even in mid-drag.
    if (position == event.position) {
        return;
    }
    event.delta = position - event.position;
    event.position = position;
    event.hovered = TopHit(position);

    // From a press at (0, 0), a move to (12, 16) is 20 units away and starts the drag.
    // `OnBeginDrag` and the first `OnDrag` then follow in the same call, both with the whole way
    // as their delta.
    if (!pointer.dragging && event.dragged && Distance(position, event.pressPosition) >= DRAG_THRESHOLD) {
        BeginDrag(pointer);
    }
    if (pointer.dragging) {
        Send(event.dragged, &DragHandler::OnDrag, event);
    }
}

void PointerRouter::BeginDrag(Pointer& pointer) {
    PointerEvent& event = pointer.event;
    // The whole way from the press tells the direction better than the last few pixels do.
    event.delta = event.position - event.pressPosition;
    const auto wantsIt = [&](const DragHandler& handler) { return handler.WantsDrag(event); };
    // If no handler wants the drag, the one nearest to the press keeps it.
    if (Node* taker = Nearest<DragHandler>(pointer.firstHit, wantsIt)) {
        event.dragged = taker;
    }

    pointer.dragging = true;
    if (event.pressed != event.dragged) {
        Send(event.pressed, &PressHandler::OnPointerUp, event);
        // Cleared so that the release does not send a second `OnPointerUp`.
        event.pressed = nullptr;
    }
    Send(event.dragged, &DragHandler::OnBeginDrag, event);
}

void PointerRouter::Release(int pointerId, bool completes) {
    // Taken out first, so handlers called below already find `IsDown` false for this pointer.
    auto entry = pointers.extract(pointerId);
    if (!entry) {
        return;
    }
    PointerEvent& event = entry.mapped().event;
    event.hovered = completes ? TopHit(event.position) : nullptr;

    Send(event.pressed, &PressHandler::OnPointerUp, event);
    if (entry.mapped().dragging) {
        Send(Nearest<DropHandler>(event.hovered), &DropHandler::OnDrop, event);
        Send(event.dragged, &DragHandler::OnEndDrag, event);
    } else if (Nearest<PressHandler>(event.hovered) == event.pressed.Get()) {
        // A press that found no handler also gets here, with null on both sides, and `Send`
        // ignores it.
        Send(event.pressed, &PressHandler::OnPointerClick, event);
    }
}

}  // namespace ember
