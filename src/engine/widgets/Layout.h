#pragma once

#include <cstdint>
#include <vector>

namespace ember {

class RectTransform;

/// The one pass that sizes and places rectangles. A change only marks its rectangle and those above it; the
/// pass runs before drawing, or when a size is read, and visits nothing but what is marked or resized.
class Layout {
public:
    static void Invalidate(RectTransform& rect);

    /// Lays out all that is shown.
    static void Run();
    /// Lays out the tree that the rectangle is in, and the rectangle itself even when it is hidden.
    static void Rebuild(RectTransform& rect);

    /// How many times a rectangle has had its children placed.
    static int64_t ArrangeCount();

private:
    static void UpdateRoot(RectTransform& root);
    static void UpdateHidden(RectTransform& rect, RectTransform& parent);
    static void UpdateChildren(RectTransform& rect);
};

}  // namespace ember
