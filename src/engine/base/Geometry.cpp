/*
 * Does the arithmetic of vectors and rectangles that is not inline in the header. Normalized and
 * MoveTowards for Vector2 go through Vector3 with z at 0, so both sizes share one set of edge
 * cases.
 */
#include "engine/base/Geometry.h"

#include <algorithm>
#include <cmath>

#include "engine/base/MathUtil.h"

namespace ember {
namespace {

constexpr float SHORTEST_DIRECTION = 1e-5f;

}  // namespace

float Vector2::Magnitude() const {
    return std::sqrt(SqrMagnitude());
}

Vector2 Vector2::Normalized() const {
    return Vector3(*this).Normalized().XY();
}

float Vector3::Magnitude() const {
    return std::sqrt(SqrMagnitude());
}

Vector3 Vector3::Normalized() const {
    const float length = Magnitude();
    // The threshold avoids dividing by a length at or near 0.
    return length > SHORTEST_DIRECTION ? *this / length : Zero();
}

bool Rect::Contains(Vector2 point) const {
    return point.x >= x && point.x < XMax() && point.y >= y && point.y < YMax();
}

bool Rect::Overlaps(const Rect& other) const {
    // Rectangles that only touch do not overlap: 0..2 and 2..5 share a width of 0, which counts as
    // empty.
    return !Intersection(other).IsEmpty();
}

Rect Rect::Intersection(const Rect& other) const {
    const Vector2 min{std::max(x, other.x), std::max(y, other.y)};
    const Vector2 max{std::min(XMax(), other.XMax()), std::min(YMax(), other.YMax())};
    // For 0..2 and 5..8 the width would be 2 - 5 = -3, so it is raised to 0.
    return {min.x, min.y, std::max(max.x - min.x, 0.f), std::max(max.y - min.y, 0.f)};
}

float Distance(Vector2 from, Vector2 to) {
    return (to - from).Magnitude();
}

float Distance(Vector3 from, Vector3 to) {
    return (to - from).Magnitude();
}

Vector2 Lerp(Vector2 from, Vector2 to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}

Vector3 Lerp(Vector3 from, Vector3 to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}

Vector2 LerpUnclamped(Vector2 from, Vector2 to, float t) {
    return from + (to - from) * t;
}

Vector3 LerpUnclamped(Vector3 from, Vector3 to, float t) {
    return from + (to - from) * t;
}

Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDistance) {
    return MoveTowards(Vector3(current), Vector3(target), maxDistance).XY();
}

Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDistance) {
    const float distance = Distance(current, target);
    // Returns the target itself, free of rounding. The test for 0 guards the division below when
    // `maxDistance` is negative.
    if (distance == 0 || distance <= maxDistance) {
        return target;
    }
    return current + (target - current) / distance * maxDistance;
}

}  // namespace ember
