/*
 * Converts world-space edges into the area's own units to push a thing down below the buttons.
 * Depths count downwards from the area's top, while the anchored y grows upwards, hence the
 * negative offset.
 */
#include "screens/hud/StageButtonsClearance.h"

#include "engine/scene/Node.h"
#include "engine/widgets/RectTransform.h"

namespace ember::StageButtonsClearance {

std::optional<float> DepthBelow(RectTransform& area, RectTransform* buttons, float margin) {
    if (!buttons || !buttons->GetNode().ActiveInHierarchy() || area.CurrentRect().height <= 0) {
        return std::nullopt;
    }
    const Rect room = area.WorldRect();
    const Rect taken = buttons->WorldRect();
    if (taken.YMin() >= room.YMax() || taken.YMin() <= room.YMin()) {
        return std::nullopt;
    }
    // With 5 world units over a height of 1000, buttons ending 1 below the top give a depth of
    // 200, plus the margin.
    const float worldPerUnit = room.height / area.CurrentRect().height;
    return (room.YMax() - taken.YMin()) / worldPerUnit + margin;
}

void MoveBelow(RectTransform& thing, RectTransform* buttons, float margin) {
    // Starting from y 0 keeps repeated calls from adding up.
    const Vector2 anchored{thing.AnchoredPosition().x, 0};
    thing.SetAnchoredPosition(anchored);
    RectTransform* area = thing.ParentRect();
    if (!area) {
        return;
    }
    const std::optional<float> depth = DepthBelow(*area, buttons, margin);
    if (!depth) {
        return;
    }
    const Rect room = area->WorldRect();
    const float worldPerUnit = room.height / area->CurrentRect().height;
    const float topDepth = (room.YMax() - thing.WorldRect().YMax()) / worldPerUnit;
    if (topDepth < *depth) {
        // A top at 150 with a depth of 220 moves by -70.
        thing.SetAnchoredPosition({anchored.x, topDepth - *depth});
    }
}

}  // namespace ember::StageButtonsClearance
