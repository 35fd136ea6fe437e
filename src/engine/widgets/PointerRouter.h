#pragma once

#include <map>

#include "engine/widgets/Input.h"
#include "engine/widgets/PointerEvent.h"

namespace ember {

/// Follows each pointer from press to release, and makes presses, clicks, drags and drops of it.
class PointerRouter {
public:
    /// How far, in canvas units, a pointer may stray and still be a click.
    static constexpr float DRAG_THRESHOLD = 20;

    void Route(const Touch& touch);
    static void RouteWheel(Vector2 position, Vector2 notches);

    bool IsDown(int pointerId) const { return pointers.contains(pointerId); }
    bool IsAnyDown() const { return !pointers.empty(); }

private:
    struct Pointer {
        PointerEvent event;
        Ref<Node> firstHit;
        bool dragging = false;
    };

    void Press(const Touch& touch);
    static void Move(Pointer& pointer, Vector2 position);
    static void BeginDrag(Pointer& pointer);
    void Release(int pointerId, bool completes);

    std::map<int, Pointer> pointers;
};

}  // namespace ember
