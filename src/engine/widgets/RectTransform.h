#pragma once

#include <optional>

#include "engine/scene/Component.h"
#include "engine/widgets/LayoutElement.h"

namespace ember {

class LayoutGroup;

/// The rectangle of a UI node, in canvas units with y up. The node's position is the rectangle's pivot.
///
/// Inside a row, column, grid or stack, that container places it as its `LayoutElement` asks. Anywhere else,
/// or with `ignoreLayout`, it hangs from its anchors: two points of the parent, from (0, 0) at the bottom
/// left to (1, 1). Reading a size first brings the layout up to date, in hidden nodes too.
///
/// World space is that of the canvas, with (0, 0) at the bottom left of the screen.
class RectTransform : public Component {
public:
    /// The node's rectangle, added if it has none.
    static RectTransform& Of(Node& node);

    Vector2 AnchorMin() const { return anchorMin; }
    Vector2 AnchorMax() const { return anchorMax; }
    void SetAnchorMin(Vector2 value) { SetAnchors(value, anchorMax); }
    void SetAnchorMax(Vector2 value) { SetAnchors(anchorMin, value); }
    void SetAnchors(Vector2 min, Vector2 max);
    Vector2 Pivot() const { return pivot; }
    void SetPivot(Vector2 value);

    /// From the anchors to the pivot.
    Vector2 AnchoredPosition();
    void SetAnchoredPosition(Vector2 value);

    /// The size beyond the distance between the anchors.
    Vector2 SizeDelta();
    void SetSizeDelta(Vector2 value);

    /// From the lower anchor to the lower corner, and from the upper anchor to the upper corner.
    Vector2 OffsetMin();
    Vector2 OffsetMax();
    void SetOffsetMin(Vector2 value) { SetOffsets(value, OffsetMax()); }
    void SetOffsetMax(Vector2 value) { SetOffsets(OffsetMin(), value); }
    void SetOffsets(Vector2 min, Vector2 max);

    /// Covers the whole parent, whatever container that is.
    void StretchOverParent();

    Vector2 Size();
    /// The same, without laying out the content of a root, whose size its content does not set when it is
    /// fixed, such as a canvas over the screen's: a frame that moves many nodes under it asks this cheaply.
    Vector2 OwnSize();
    float Width() { return Size().x; }
    float Height() { return Size().y; }
    /// Setting a size, a size delta or an offset fixes the size: it no longer fits or fills.
    void SetSize(Vector2 value);
    void SetWidth(float value) { SetLength(Axis::Horizontal, Length::Fixed(value)); }
    void SetHeight(float value) { SetLength(Axis::Vertical, Length::Fixed(value)); }
    void SetLength(Axis axis, Length length);

    /// Around the pivot, in the node's own space.
    Rect LocalRect();
    /// The same as last laid out, for passes over a tree that is known to be up to date.
    Rect CurrentRect() const;
    /// The upright bounds on the canvas.
    Rect WorldRect();
    /// The upright bounds in another rectangle's own space.
    Rect RectIn(RectTransform& other);
    Vector2 WorldToLocal(Vector2 point);
    bool ContainsWorldPoint(Vector2 point);

    const LayoutElement& Element() const { return element; }
    void SetElement(const LayoutElement& value);
    void SetIgnoreLayout(bool value);

    /// Takes the other's anchors, pivot, position and size. One that fits or fills goes on doing so.
    void CopyFrom(RectTransform& other);

    /// The size it asks for: the fixed one, or its content's within its limits.
    float PreferredWidth();
    float PreferredHeight(float width);
    /// True when its length is left open and its content makes use of any room.
    bool Expands(Axis axis);

    RectTransform* ParentRect() const;
    /// The row, column, grid or stack on the same node.
    LayoutGroup* Group() const;
    /// True when the parent's container places it.
    bool IsManaged() const;

    /// Has it measured and arranged again before it is next drawn or read.
    void InvalidateLayout();
    /// Does that now. Reading a size does the same by itself.
    void RebuildLayout();

    void Bind(Bindings& b) override;

protected:
    void OnBound() override;
    void OnEnable() override;
    void OnNodeChanged(NodeChange change) override;

private:
    friend class Layout;
    friend class LayoutItem;

    /// What has been measured since the content last changed.
    struct Measurements {
        std::optional<float> width;
        std::optional<float> height;
        float heightAtWidth = 0;
        std::optional<bool> expands[2];
    };

    void BindAnchors(Bindings& b);
    void BindElement(Bindings& b);
    void SetMargin(const Insets& margin);

    Vector2 AnchorSpan() const;
    Vector2 AnchorOrigin() const;
    bool IsStretched(Axis axis) const;

    void PlaceByAnchors();
    void PlaceAt(const Rect& inParent);
    void FollowNode();
    void MoveNode();
    bool UpdateSize();
    void OnPlacementSet();

    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 anchoredPosition;
    Vector2 sizeDelta;
    LayoutElement element;

    Vector2 size;
    /// Where the node was last put, to notice when other code has moved it.
    Vector2 nodePosition;
    /// A stack lets go of a child that code has placed.
    bool placedByCode = false;

    Measurements measured;
    bool dirty = true;
    bool queued = false;
};

}  // namespace ember
