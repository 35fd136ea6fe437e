/*
 * Keeps a UI rectangle's settings, its size and its node's position in agreement. The size is the
 * anchor span plus `sizeDelta`, and the node sits at the anchor origin plus `anchoredPosition`.
 * Setters change these fields and ask for a layout pass where one is needed, while size getters
 * run the pass first. `PlaceByAnchors` goes from settings to size, and `PlaceAt` goes back from a
 * given rectangle to settings. Both count on the parent's stored size being current.
 */
#include "engine/widgets/RectTransform.h"

#include "engine/scene/Node.h"
#include "engine/widgets/Layout.h"
#include "engine/widgets/LayoutGroup.h"
#include "engine/widgets/NodeWidgets.h"

namespace ember {

namespace {

/// Differences below this are float noise, and must not cause a layout pass.
constexpr float SIZE_TOLERANCE = 0.01f;

}  // namespace

RectTransform& RectTransform::Of(Node& node) {
    return *node.GetOrAddComponent<RectTransform>();
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    anchorMin = min;
    anchorMax = max;
    OnPlacementSet();
}

// The anchored position stays, so with unstretched anchors the node keeps its place and the
// rectangle shifts around it: at a width of 100, a pivot going from 0.5 to 0 moves the left edge
// from -50 to 0.
void RectTransform::SetPivot(Vector2 value) {
    pivot = value;
    MoveNode();
    InvalidateLayout();
}

Vector2 RectTransform::AnchoredPosition() {
    // Without a container the position is a plain setting, which needs no layout to be read.
    if (IsManaged()) {
        RebuildLayout();
    }
    return anchoredPosition;
}

void RectTransform::SetAnchoredPosition(Vector2 value) {
    anchoredPosition = value;
    OnPlacementSet();
}

Vector2 RectTransform::SizeDelta() {
    RebuildLayout();
    return sizeDelta;
}

void RectTransform::SetSizeDelta(Vector2 value) {
    // The span depends on the parent's size, which must be current. In a parent 400 wide with
    // anchors 0 and 1, a delta of -20 fixes the width at 380.
    RebuildLayout();
    SetSize(AnchorSpan() + value);
    sizeDelta = value;
}

Vector2 RectTransform::OffsetMin() {
    return AnchoredPosition() - SizeDelta() * pivot;
}

Vector2 RectTransform::OffsetMax() {
    // `OffsetMin` has brought the layout up to date, so the field can be read directly.
    return OffsetMin() + sizeDelta;
}

void RectTransform::SetOffsets(Vector2 min, Vector2 max) {
    // The size goes first because the position is worked out from the new `sizeDelta`. Offsets of
    // 10 and -10 give a delta of -20 and, with the pivot at 0.5, a position of 10 - 10 = 0.
    SetSizeDelta(max - min);
    SetAnchoredPosition(min + sizeDelta * pivot);
}

void RectTransform::StretchOverParent() {
    // Leaving the container comes first, then the anchors, because the offsets become a size by
    // way of the anchor span.
    SetIgnoreLayout(true);
    SetAnchors(Vector2::Zero(), Vector2::One());
    SetOffsets(Vector2::Zero(), Vector2::Zero());
}

Vector2 RectTransform::Size() {
    RebuildLayout();
    return size;
}

Vector2 RectTransform::OwnSize() {
    if (ParentRect()) {
        return Size();
    }
    // What is dirty below is laid out by the frame's pass, or by whoever asks for it.
    if (dirty) {
        PlaceByAnchors();
    }
    return size;
}

void RectTransform::SetSize(Vector2 value) {
    SetWidth(value.x);
    SetHeight(value.y);
}

void RectTransform::SetLength(Axis axis, Length length) {
    float delta = Along(sizeDelta, axis);
    if (length.mode == Length::Mode::Fixed) {
        // Without stretch the span is zero whatever the parent's size, so no layout is needed.
        // With anchors 0 and 1 in a parent 400 wide, a fixed 300 becomes a delta of -100.
        if (IsStretched(axis)) {
            RebuildLayout();
        }
        delta = length.value - Along(AnchorSpan(), axis);
    }
    // Setting the same length again on every frame costs no layout pass.
    if (element.Rule(axis).length == length && Along(sizeDelta, axis) == delta) {
        return;
    }

    element.Rule(axis).length = length;
    Along(sizeDelta, axis) = delta;
    InvalidateLayout();
}

Rect RectTransform::LocalRect() {
    RebuildLayout();
    return CurrentRect();
}

Rect RectTransform::WorldRect() {
    const Rect local = LocalRect();
    return GetNode().WorldTransform().Bounds(local);
}

Rect RectTransform::RectIn(RectTransform& other) {
    const Rect world = WorldRect();
    return Rect::FromMinMax(other.WorldToLocal(world.Min()), other.WorldToLocal(world.Max()));
}

Vector2 RectTransform::WorldToLocal(Vector2 point) {
    RebuildLayout();
    return GetNode().InverseTransformPoint(point).XY();
}

bool RectTransform::ContainsWorldPoint(Vector2 point) {
    return LocalRect().Contains(WorldToLocal(point));
}

void RectTransform::SetElement(const LayoutElement& value) {
    // `SetLength` runs while the old rules are in place, to work out `sizeDelta` for fixed
    // lengths. The assignment below then brings in the limits, margin and the rest.
    for (const Axis axis : AXES) {
        SetLength(axis, value.Rule(axis).length);
    }
    element = value;
    InvalidateLayout();
}

void RectTransform::SetIgnoreLayout(bool value) {
    element.ignoreLayout = value;
    // Forgets an earlier placement by code, so a container may take the child back.
    placedByCode = false;
    InvalidateLayout();
}

void RectTransform::CopyFrom(RectTransform& other) {
    anchorMin = other.anchorMin;
    anchorMax = other.anchorMax;
    pivot = other.pivot;
    anchoredPosition = other.anchoredPosition;
    sizeDelta = other.sizeDelta;
    element = other.element;
    placedByCode = other.placedByCode;
    MoveNode();
    InvalidateLayout();
}

float RectTransform::PreferredWidth() {
    // The widest enabled widget counts: 40 and 90 give 90, not 130. The result is kept until the
    // measurements are dropped, and a fixed width asks no widget at all.
    if (!measured.width && !element.width.Is(Length::Mode::Fixed)) {
        float width = 0;
        ForEachEnabled<Widget>(GetNode(),
                               [&](Widget& widget) { width = std::max(width, widget.NaturalWidth()); });
        measured.width = width;
    }
    return element.width.Limit(measured.width.value_or(0));
}

float RectTransform::PreferredHeight(float width) {
    // A height holds for the width it was measured at. One pair is remembered, so asking in turn
    // for two widths measures each time.
    const bool known = measured.height && measured.heightAtWidth == width;
    if (!known && !element.height.Is(Length::Mode::Fixed)) {
        float height = 0;
        ForEachEnabled<Widget>(
            GetNode(), [&](Widget& widget) { height = std::max(height, widget.NaturalHeight(width)); });
        measured.height = height;
        measured.heightAtWidth = width;
    }
    return element.height.Limit(measured.height.value_or(0));
}

bool RectTransform::Expands(Axis axis) {
    if (!element.Rule(axis).Is(Length::Mode::Auto)) {
        return false;
    }

    auto& expands = measured.expands[static_cast<int>(axis)];
    if (!expands) {
        bool any = false;
        ForEachEnabled<Widget>(GetNode(), [&](Widget& widget) { any = any || widget.Expands(axis); });
        expands = any;
    }
    return *expands;
}

RectTransform* RectTransform::ParentRect() const {
    Node* parent = GetNode().Parent();
    return parent ? parent->GetComponent<RectTransform>() : nullptr;
}

LayoutGroup* RectTransform::Group() const {
    LayoutGroup* group = GetNode().GetComponent<LayoutGroup>();
    return group && group->Enabled() ? group : nullptr;
}

bool RectTransform::IsManaged() const {
    if (element.ignoreLayout) {
        return false;
    }
    const RectTransform* parent = ParentRect();
    const LayoutGroup* group = parent ? parent->Group() : nullptr;
    return group && !(placedByCode && group->YieldsToCode());
}

void RectTransform::InvalidateLayout() {
    Layout::Invalidate(*this);
}

void RectTransform::RebuildLayout() {
    Layout::Rebuild(*this);
}

void RectTransform::OnBound() {
    InvalidateLayout();
}

void RectTransform::OnEnable() {
    InvalidateLayout();
}

void RectTransform::OnNodeChanged(NodeChange change) {
    // A moved node changes its placement but not its size, so it needs no layout pass.
    if (change == NodeChange::POSITION) {
        FollowNode();
    } else {
        InvalidateLayout();
    }
}

Rect RectTransform::CurrentRect() const {
    // The node's origin is the pivot: a size of 100 by 40 with the pivot at (0.5, 0) runs from -50
    // to 50 across and from 0 to 40 up.
    return {-size.x * pivot.x, -size.y * pivot.y, size.x, size.y};
}

Vector2 RectTransform::AnchorSpan() const {
    const RectTransform* parent = ParentRect();
    // Anchors at 0.25 and 0.75 in a parent 400 wide span 200. A root has no span, so its
    // `sizeDelta` is its whole size.
    return parent ? parent->size * (anchorMax - anchorMin) : Vector2::Zero();
}

Vector2 RectTransform::AnchorOrigin() const {
    const RectTransform* parent = ParentRect();
    const Rect area = parent ? parent->CurrentRect() : Rect{};
    // Measured from the parent's pivot. In a parent 400 wide with its pivot at 0.5, both anchors
    // at 1 give -200 + 400 = 200, the right edge.
    return area.Min() + area.Size() * (anchorMin + (anchorMax - anchorMin) * pivot);
}

bool RectTransform::IsStretched(Axis axis) const {
    return Along(anchorMin, axis) != Along(anchorMax, axis);
}

void RectTransform::PlaceByAnchors() {
    const RectTransform* parent = ParentRect();
    const Vector2 room = (parent ? parent->size : Vector2::Zero()) - element.margin.Total();

    // The width comes before the height, which may depend on it.
    for (const Axis axis : AXES) {
        const SizeRule& rule = element.Rule(axis);
        // A stretched axis takes its length from the anchors, and a fixed one had its delta set
        // along with the length.
        if (IsStretched(axis) || rule.Is(Length::Mode::Fixed)) {
            continue;
        }
        if (rule.Is(Length::Mode::Fill)) {
            Along(sizeDelta, axis) = rule.Limit(Along(room, axis));
        } else if (axis == Axis::Horizontal) {
            sizeDelta.x = PreferredWidth();
        } else {
            sizeDelta.y = PreferredHeight(AnchorSpan().x + sizeDelta.x);
        }
    }
    UpdateSize();
    MoveNode();
}

void RectTransform::PlaceAt(const Rect& inParent) {
    // Solves the placement backwards. In a parent 400 wide, with every anchor and pivot at 0.5, a
    // rectangle from -200 to -100 gives a delta of 100 and a position of -200 + 50 - 0 = -150.
    sizeDelta = inParent.Size() - AnchorSpan();
    anchoredPosition = inParent.Min() + inParent.Size() * pivot - AnchorOrigin();
    UpdateSize();
    MoveNode();
}

void RectTransform::FollowNode() {
    const Vector2 actual = GetNode().LocalPosition().XY();
    if (actual != nodePosition) {
        nodePosition = actual;
        anchoredPosition = actual - AnchorOrigin();
        placedByCode = true;
    }
}

void RectTransform::MoveNode() {
    // Recorded before the node moves, so that `FollowNode` finds no difference and does not take
    // this move for one by other code.
    nodePosition = AnchorOrigin() + anchoredPosition;
    GetNode().SetLocalPosition({nodePosition, GetNode().LocalPosition().z});
}

bool RectTransform::UpdateSize() {
    const Vector2 newSize = AnchorSpan() + sizeDelta;
    if (Distance(newSize, size) < SIZE_TOLERANCE) {
        return false;
    }
    size = newSize;
    // What lies inside was arranged for the old size.
    dirty = true;
    return true;
}

// Moving an anchored rectangle, as scrolling and tweens do on every frame, needs no layout pass.
void RectTransform::OnPlacementSet() {
    // Asked before the flag is set, since the flag can release the child from its container, which
    // must then close the gap.
    const bool wasManaged = IsManaged();
    placedByCode = true;
    MoveNode();
    if (UpdateSize() || wasManaged) {
        InvalidateLayout();
    }
}

}  // namespace ember
