#pragma once

#include <optional>
#include <string>

#include "engine/base/Geometry.h"

// Whether, and where, a finger can get at a node. All in canvas units.
namespace ember {

class Node;

Rect CanvasRect();

/// The node that a press at that point would hit first, whatever takes it; null where there is none.
Node* TopHit(Vector2 point);

/// What the masks above it leave of the node's rectangle; empty for a node that has none.
Rect UnmaskedRect(const Node& node);

/// The node that would take a press on this one: itself, an ancestor, or none.
const Node* PressTaker(const Node* node);

/// A point at which a press gets to the node, by the game's own hit testing.
std::optional<Vector2> ReachablePoint(const Node& node);

/// The middle of the node's shown rectangle, if a press there gets to it: one try, where the other takes
/// many.
std::optional<Vector2> ReachableCentre(const Node& node);

/// For a node that has no such point.
std::string WhyUnreachable(const Node& node);

}  // namespace ember
