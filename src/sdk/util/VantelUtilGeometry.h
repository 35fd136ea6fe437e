#pragma once

#include <span>

#include "engine/async/Ref.h"
#include "engine/base/Geometry.h"

namespace ember {
class Node;
}

/// Plane geometry. An outline is closed, and is given by its corners or by nodes that stand on them.
namespace ember::vantel::VantelUtil {

/// Anticlockwise, about the origin.
Vector2 Rotate(Vector2 v, float degrees);

/// A squared distance on the ground, where a vertical offset counts double.
float GetDistanceSqr(Vector2 offset);

/// `t` is clamped to 0..1.
double Lerp(double a, double b, float t);

/// The point of the segment that is closest to `p`.
Vector2 GetIntersectPoint(Vector2 from, Vector2 to, Vector2 p);

/// The point of the outline that is closest to `p`, which is `p` itself for an empty outline.
Vector2 GetIntersectPoint(std::span<const Ref<Node>> outline, Vector2 p);

bool IsInside(std::span<const Vector2> outline, Vector2 v);
bool IsInside(std::span<const Ref<Node>> outline, Vector2 v);

}  // namespace ember::vantel::VantelUtil
