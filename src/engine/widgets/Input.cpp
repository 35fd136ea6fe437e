/*
 * Queues input as it arrives and hands it out in one pass during the input phase of a frame.
 * `Inject` and its relatives only append to the queue; `DeliverQueued` empties it and passes each
 * entry to the `Deliver` overload for its type, which feeds the pointer router or the typed
 * signal. The queries read what the last pass left in the shared `state`. `HitsAt` stands apart
 * from the queue and walks the nodes of the shown canvases when called.
 */
#include "engine/widgets/Input.h"

#include "engine/base/Resettable.h"
#include "engine/graphics/Screen.h"
#include "engine/scene/Engine.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/NodeWidgets.h"
#include "engine/widgets/PointerRouter.h"
#include "engine/widgets/RectTransform.h"

namespace ember {

namespace {

struct WheelTurn {
    Vector2 position;
    Vector2 notches;
};

using QueuedEvent = std::variant<Touch, WheelTurn, DisplayEvent>;

struct InputState {
    // One queue for all kinds keeps their order of arrival, so a tap on a field stays ahead of the
    // text typed after it.
    std::vector<QueuedEvent> queue;
    PointerRouter router;
    Signal<const DisplayEvent&> typed;
    int lockCount = 0;

    // Unlike `position`, which carries over, `touches` and `backPressed` start afresh in each
    // pass.
    std::vector<Touch> touches;
    Vector2 position;
    bool backPressed = false;
};

Resettable<InputState> state;

void Deliver(const Touch& touch) {
    state->position = touch.position;
    // A pointer that moves without being pressed updates the position but is neither recorded nor
    // routed. The test comes before `Route`, so an `Ended` touch still finds its pointer down.
    if (touch.phase == TouchPhase::Began || state->router.IsDown(touch.pointerId)) {
        state->touches.push_back(touch);
        state->router.Route(touch);
    }
}

void Deliver(const WheelTurn& turn) {
    PointerRouter::RouteWheel(turn.position, turn.notches);
}

void Deliver(const DisplayEvent& event) {
    // Back is kept from the listeners of `Typed` and can be read only through `WasBackPressed`.
    if (event.key == Input::Key::Back) {
        state->backPressed = true;
    } else {
        state->typed.Emit(event);
    }
}

void DeliverQueued() {
    state->touches.clear();
    state->backPressed = false;
    // The queue is swapped for an empty one before the loop. A handler that injects input then
    // adds to the new queue, for the next pass, instead of growing the vector being walked.
    for (const QueuedEvent& queued : std::exchange(state->queue, {})) {
        std::visit([](const auto& event) { Deliver(event); }, queued);
    }
}

const FrameSystem INPUT_PASS{FramePhase::INPUT, DeliverQueued};

bool HasTouch(TouchPhase phase) {
    return std::ranges::find(state->touches, phase, &Touch::phase) != state->touches.end();
}

// A `PointerHandler` is enough by itself, even where no widget is a hit target. Disabled
// components don't count.
bool CatchesPointer(const Node& node) {
    bool catches = false;
    ForEachEnabled<Widget>(node, [&](const Widget& widget) { catches = catches || widget.IsHitTarget(); });
    ForEachEnabled<PointerHandler>(node, [&](const PointerHandler&) { catches = true; });
    return catches;
}

/// Appends in drawing order.
void CollectHits(Node& node, Vector2 position, std::vector<Node*>& hits) {
    // A node scaled to zero has no inverse transform to bring the point into its own space, and
    // nothing under it has any area, so its whole branch is skipped.
    if (!node.ActiveSelf() || node.WorldTransform().Determinant() == 0) {
        return;
    }

    if (const auto* transform = node.GetComponent<RectTransform>()) {
        const Rect rect = transform->CurrentRect();
        const Vector2 point = node.InverseTransformPoint(position).XY();
        bool open = true;
        ForEachEnabled<Widget>(
            node, [&](const Widget& widget) { open = open && widget.LetsPointerIn(point, rect); });
        // A widget that refuses the point closes the branch, children included. Merely lying
        // outside `rect` doesn't: children may stick out of their parent, so they are still
        // visited below.
        if (!open) {
            return;
        }
        if (rect.Contains(point) && CatchesPointer(node)) {
            hits.push_back(&node);
        }
    }

    for (Node* child : node.ChildrenView()) {
        CollectHits(*child, position, hits);
    }
}

}  // namespace

void Input::Inject(const DisplayEvent& event) {
    using enum DisplayEvent::Type;
    // Events carry screen positions, while `InjectTouch`, `InjectTap` and `InjectWheel` expect
    // canvas ones and convert nothing.
    const Vector2 position = Screen::ScreenToCanvas(event.position);
    switch (event.type) {
        case PointerDown:
            return InjectTouch({.phase = TouchPhase::Began, .position = position});
        case PointerMove:
            return InjectTouch({.phase = TouchPhase::Moved, .position = position});
        case PointerUp:
            return InjectTouch({.phase = TouchPhase::Ended, .position = position});
        case Wheel:
            return InjectWheel(position, event.wheel);
        case KeyDown:
        case TextTyped:
        case TextComposed:
            return state->queue.push_back(event);
        default:
            return;
    }
}

void Input::InjectTouch(const Touch& touch) {
    state->queue.push_back(touch);
}

void Input::InjectTap(Vector2 position) {
    // Both halves are queued together, so one pass takes the press and the release.
    InjectTouch({.phase = TouchPhase::Began, .position = position});
    InjectTouch({.phase = TouchPhase::Ended, .position = position});
}

void Input::InjectWheel(Vector2 position, Vector2 notches) {
    state->queue.push_back(WheelTurn{position, notches});
}

void Input::InjectKey(Key key) {
    Inject({.type = DisplayEvent::Type::KeyDown, .key = key});
}

void Input::InjectText(std::string text) {
    Inject({.type = DisplayEvent::Type::TextTyped, .text = std::move(text)});
}

const std::vector<Touch>& Input::Touches() {
    return state->touches;
}

bool Input::WasPressed() {
    return HasTouch(TouchPhase::Began);
}

bool Input::WasReleased() {
    return HasTouch(TouchPhase::Ended);
}

bool Input::IsPointerDown() {
    // Asks the router rather than `touches`, which is empty in a frame where a held finger sends
    // nothing.
    return state->router.IsAnyDown();
}

Vector2 Input::PointerPosition() {
    return state->position;
}

bool Input::WasBackPressed() {
    return state->backPressed;
}

Signal<const DisplayEvent&>& Input::Typed() {
    return state->typed;
}

void Input::Lock() {
    // Locks are counted so that they can overlap: after two calls, one `Unlock` leaves the count
    // at 1 and input still locked. Each `Lock` needs exactly one `Unlock`.
    ++state->lockCount;
}

void Input::Unlock() {
    --state->lockCount;
}

bool Input::IsLocked() {
    return state->lockCount > 0;
}

std::vector<Node*> Input::HitsAt(Vector2 position) {
    std::vector<Node*> hits;
    for (const Canvas* canvas : Canvas::Shown()) {
        CollectHits(canvas->GetNode(), position, hits);
    }
    // Nodes were collected parent first, in drawing order; reversed, the topmost comes first. A
    // panel holding a button gives the button, then the panel.
    std::ranges::reverse(hits);
    return hits;
}

}  // namespace ember
