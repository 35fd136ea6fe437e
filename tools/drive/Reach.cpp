/*
 * Finds out whether a press can get to a node by asking the engine's own hit testing, not by
 * comparing rectangles alone. The queries cut the node's rectangle down to what masks and canvas
 * leave, hit-test one or more points in it, and let Reaches judge what was hit. Nothing is cached,
 * so an answer holds only for the screen as it is during the call.
 */
#include "tools/drive/Reach.h"

#include "engine/graphics/Screen.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Input.h"
#include "engine/widgets/Mask.h"
#include "engine/widgets/NodeWidgets.h"
#include "engine/widgets/PointerEvent.h"
#include "engine/widgets/RectTransform.h"

namespace ember {
namespace {

/// Where to try, as shares of a side. The middle of a backdrop is usually under its popup.
constexpr std::array TRIED_SHARES{0.5f, 0.25f, 0.75f, 0.02f, 0.98f};

/// Compares greater for what is drawn later.
std::vector<int> DrawOrder(const Node& node) {
    std::vector<int> order;
    for (const Node* step = &node; step; step = step->Parent()) {
        order.push_back(step->SiblingIndex());
    }

    const Canvas* canvas = Canvas::Of(node);
    order.push_back(canvas ? canvas->SortOrder() : 0);
    // The path was gathered from the node up, so reversing puts the canvas first and the node
    // last. Vectors compare item by item and a prefix is the smaller: a parent {0, 0, 2} comes
    // before its child {0, 0, 2, 1}, as it is drawn first.
    std::ranges::reverse(order);
    return order;
}

bool Reaches(const Node* hit, const Node& node) {
    const Node* taker = PressTaker(&node);
    const bool isInside = hit && hit->IsChildOf(&node);
    if (taker) {
        // The hit has to lead to the same taker. When the taker is an ancestor, a hit inside the
        // node will do as well, but a button nested in a node that takes presses itself does not
        // count for that node.
        return PressTaker(hit) == taker || (taker != &node && isInside);
    }

    // A plain label passes the press to whatever lies under it.
    return !hit || isInside || DrawOrder(*hit) < DrawOrder(node);
}

Rect ShownRect(const Node& node) {
    return UnmaskedRect(node).Intersection(CanvasRect());
}

}  // namespace

Node* TopHit(Vector2 point) {
    const std::vector<Node*> hits = Input::HitsAt(point);
    return hits.empty() ? nullptr : hits.front();
}

Rect CanvasRect() {
    return Rect::FromMinMax({}, Screen::CanvasSize());
}

Rect UnmaskedRect(const Node& node) {
    auto* transform = node.GetComponent<RectTransform>();
    Rect rect = transform ? transform->WorldRect() : Rect{};
    // Starts at the parent, so a mask on the node itself does not cut the node's own rectangle.
    for (const Node* above = node.Parent(); above; above = above->Parent()) {
        ForEachEnabled<Mask>(*above,
                             [&](const Mask& mask) { rect = rect.Intersection(mask.Rt().WorldRect()); });
    }
    return rect;
}

const Node* PressTaker(const Node* node) {
    for (; node; node = node->Parent()) {
        bool takesPresses = false;
        ForEachEnabled<PressHandler>(*node, [&](const PressHandler&) { takesPresses = true; });
        if (takesPresses) {
            return node;
        }
    }
    return nullptr;
}

std::optional<Vector2> ReachablePoint(const Node& node) {
    const Rect rect = ShownRect(node);
    if (rect.IsEmpty()) {
        return std::nullopt;
    }

    // Up to 25 points, the middle first. For a rectangle from x 100 with a width of 200, x goes
    // through 200, 150, 250, 104 and 296.
    for (const float x : TRIED_SHARES) {
        for (const float y : TRIED_SHARES) {
            if (const Vector2 point = rect.Min() + rect.Size() * Vector2{x, y};
                Reaches(TopHit(point), node)) {
                return point;
            }
        }
    }
    return std::nullopt;
}

std::optional<Vector2> ReachableCentre(const Node& node) {
    const Rect rect = ShownRect(node);
    if (rect.IsEmpty() || !Reaches(TopHit(rect.Center()), node)) {
        return std::nullopt;
    }
    return rect.Center();
}

std::string WhyUnreachable(const Node& node) {
    const Rect rect = ShownRect(node);
    if (rect.IsEmpty()) {
        return node.Path() + " is off the screen or scrolled out of view";
    }

    // Judges by the middle alone and does not check that the node is unreachable, so call it only
    // once a search for a point has failed.
    const Node* hit = TopHit(rect.Center());
    const bool isCovered = hit && DrawOrder(*hit) > DrawOrder(node);
    return node.Path() + (isCovered ? " is covered by " + hit->Path() : " lets presses pass through");
}

}  // namespace ember
