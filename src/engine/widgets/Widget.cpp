/*
 * Gives widgets their base behaviour: the rectangle is looked up on first use and kept, and the
 * painter passes through unchanged.
 */
#include "engine/widgets/Widget.h"

#include "engine/graphics/Painter.h"
#include "engine/scene/Node.h"
#include "engine/widgets/RectTransform.h"

namespace ember {

RectTransform& Widget::Rt() const {
    if (!rectTransform) {
        rectTransform = &RectTransform::Of(GetNode());
    }
    return *rectTransform;
}

Painter Widget::AdjustPainter(const Painter& painter, const Rect&) const {
    return painter;
}

void Widget::OnDisable() {
    // A widget that still counts as enabled leaves the layout alone.
    if (!Enabled()) {
        InvalidateLayout();
    }
}

void Widget::InvalidateLayout() {
    Rt().InvalidateLayout();
}

}  // namespace ember
