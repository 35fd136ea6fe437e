/*
 * Clips the painter to the mask's rectangle, and reports the subtree as hidden when none of that
 * rectangle is visible.
 */
#include "engine/widgets/Mask.h"

#include "engine/graphics/Painter.h"

namespace ember {

REGISTER_COMPONENT(Mask);

Painter Mask::AdjustPainter(const Painter& painter, const Rect& rect) const {
    return painter.Clipped(rect);
}

bool Mask::HidesSubtree(const Painter& painter, const Rect& rect) const {
    return !painter.IsVisible(rect);
}

}  // namespace ember
