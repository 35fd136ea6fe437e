#pragma once

#include "engine/scene/Component.h"
#include "engine/widgets/PointerEvent.h"

namespace ember {

/// Tells whether the scroll view on its node is moving because the player drags it.
class ScrollUserDragDetector : public Component, public DragHandler {
public:
    bool IsUserDragging() const { return isUserDragging; }

    /// It only watches: which drags the node takes is up to the scroll view.
    bool WantsDrag(const PointerEvent&) const override { return false; }

    void OnBeginDrag(const PointerEvent&) override { isUserDragging = true; }
    void OnEndDrag(const PointerEvent&) override { isUserDragging = false; }

private:
    void OnDisable() override { isUserDragging = false; }

    bool isUserDragging = false;
};

}  // namespace ember
