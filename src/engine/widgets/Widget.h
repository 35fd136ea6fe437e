#pragma once

#include "engine/scene/Component.h"
#include "engine/widgets/LayoutElement.h"

namespace ember {

class Painter;
class RectTransform;

/// A component that lives in its node's rectangle: it may ask for room there, and draw.
class Widget : public Component {
public:
    /// The node's rectangle, added if it has none.
    RectTransform& Rt() const;

    /// The size that its content needs.
    virtual float NaturalWidth() const { return 0; }
    virtual float NaturalHeight(float /*width*/) const { return 0; }
    /// True when it makes use of any room that it is given, as a scroll view does.
    virtual bool Expands(Axis) const { return false; }

    /// The painter for the node and all below it. Both painters are in the node's own space.
    virtual Painter AdjustPainter(const Painter& painter, const Rect& rect) const;
    /// True when, with that painter, nothing of the node or below it can be seen.
    virtual bool HidesSubtree(const Painter& /*painter*/, const Rect& /*rect*/) const { return false; }
    virtual void Paint(const Painter& /*painter*/, const Rect& /*rect*/) const {}

    /// True when its rectangle catches the pointer.
    virtual bool IsHitTarget() const { return false; }
    /// False keeps the pointer from the node and all below it. The point is in the node's own space.
    virtual bool LetsPointerIn(Vector2 /*point*/, const Rect& /*rect*/) const { return true; }

protected:
    void OnEnable() override { InvalidateLayout(); }
    void OnDisable() override;

    /// Call when the natural size may have changed.
    void InvalidateLayout();

private:
    mutable Ref<RectTransform> rectTransform;
};

}  // namespace ember
