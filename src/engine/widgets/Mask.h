#pragma once

#include "engine/widgets/Widget.h"

namespace ember {

/// Cuts off, at the edge of its rectangle, all that its node and those below it draw or catch.
class Mask : public Widget {
public:
    Painter AdjustPainter(const Painter& painter, const Rect& rect) const override;
    bool HidesSubtree(const Painter& painter, const Rect& rect) const override;
    bool LetsPointerIn(Vector2 point, const Rect& rect) const override { return rect.Contains(point); }
};

}  // namespace ember
