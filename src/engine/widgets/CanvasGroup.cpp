/*
 * Hands the group's fade on to the painter and binds its settings.
 */
#include "engine/widgets/CanvasGroup.h"

#include "engine/base/MathUtil.h"
#include "engine/graphics/Painter.h"
#include "engine/scene/Bindings.h"

namespace ember {

REGISTER_COMPONENT(CanvasGroup);

Painter CanvasGroup::AdjustPainter(const Painter& painter, const Rect&) const {
    // Clamped at painting, so `alpha` itself may hold 1.5, which paints as 1.
    return painter.Faded(Clamp01(alpha));
}

void CanvasGroup::Bind(Bindings& b) {
    b("alpha", alpha);
    b("blocksHits", blocksHits);
}

}  // namespace ember
