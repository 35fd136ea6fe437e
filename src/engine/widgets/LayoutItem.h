#pragma once

#include "engine/widgets/LayoutElement.h"

namespace ember {

class RectTransform;

/// A child as its container sees it: every size here includes the child's margin.
class LayoutItem {
public:
    explicit LayoutItem(RectTransform& rect) : rect(&rect) {}

    float PreferredWidth() const;
    float PreferredHeight(float width) const;
    /// The nearest size to the given one that the child allows.
    float Limit(Axis axis, float size) const;

    bool Expands(Axis axis) const;
    /// Its share of the spare room along a row or column; 0 when it keeps its own size.
    float Weight(Axis axis) const;

    /// The size that it takes in a slot of its own.
    float WidthIn(float room, Alignment alignment) const;
    float HeightIn(float room, Alignment alignment, float width) const;

    /// Its own alignment when it has one, else the container's.
    Alignment AlignmentOr(Alignment ofContainer) const;

    /// Sizes and aligns it in a slot of its own.
    void PlaceIn(const Rect& slot, Alignment horizontal, Alignment vertical) const;

private:
    float Margin(Axis axis) const;
    bool Stretches(Axis axis, Alignment alignment) const;

    RectTransform* rect;
};

}  // namespace ember
