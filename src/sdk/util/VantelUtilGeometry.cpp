/*
 * Does plane geometry on points and closed outlines: rotation, distances, closest points and
 * containment. The overloads that take nodes first turn them into corners with CornersOf, and then
 * work on plain points. Both outline loops join the last corner to the first, so callers must not
 * repeat the first corner.
 */
#include "sdk/util/VantelUtilGeometry.h"

#include "engine/base/MathUtil.h"
#include "engine/scene/Node.h"

namespace ember::vantel {
namespace {

constexpr Vector2 GROUND_STRETCH{1, 2};

std::vector<Vector2> CornersOf(std::span<const Ref<Node>> outline) {
    std::vector<Vector2> corners;
    for (const Ref<Node>& node : outline) {
        corners.push_back(node->Position().XY());
    }
    return corners;
}

/// Whether a ray from `v` to the left crosses the edge.
bool Crosses(Vector2 from, Vector2 to, Vector2 v) {
    // A corner level with the point counts as not below it, so two edges that meet there are not
    // both counted by mistake. A level edge never spans, which also keeps the division below from
    // dividing by zero.
    const bool spansHeight = (from.y < v.y) != (to.y < v.y);
    return spansHeight && from.x + (v.y - from.y) / (to.y - from.y) * (to.x - from.x) < v.x;
}

}  // namespace

Vector2 VantelUtil::Rotate(Vector2 v, float degrees) {
    const float sine = std::sin(degrees * DEGREES_TO_RADIANS);
    const float cosine = std::cos(degrees * DEGREES_TO_RADIANS);
    return {v.x * cosine - v.y * sine, v.x * sine + v.y * cosine};
}

float VantelUtil::GetDistanceSqr(Vector2 offset) {
    // The offset (3, 2) is stretched to (3, 4) and gives 25. Compare the result with squared
    // lengths only.
    return (offset * GROUND_STRETCH).SqrMagnitude();
}

double VantelUtil::Lerp(double a, double b, float t) {
    return a + (b - a) * Clamp01(t);
}

Vector2 VantelUtil::GetIntersectPoint(Vector2 from, Vector2 to, Vector2 p) {
    const Vector2 direction = (to - from).Normalized();
    const Vector2 offset = p - from;
    const float along = offset.x * direction.x + offset.y * direction.y;
    // For a segment from (0, 0) to (10, 0) and the point (12, 3), the projection is 12, which is
    // clamped to 10 and gives the end (10, 0).
    return from + direction * Clamp(along, 0, Distance(from, to));
}

Vector2 VantelUtil::GetIntersectPoint(std::span<const Ref<Node>> outline, Vector2 p) {
    const std::vector<Vector2> corners = CornersOf(outline);
    std::optional<Vector2> closest;
    for (size_t i = 0; i < corners.size(); i++) {
        const Vector2 point = GetIntersectPoint(corners[i], corners[(i + 1) % corners.size()], p);
        // The comparison is strict, so of equally close points the one on the earlier edge stays.
        if (!closest || (point - p).SqrMagnitude() < (*closest - p).SqrMagnitude()) {
            closest = point;
        }
    }
    return closest.value_or(p);
}

bool VantelUtil::IsInside(std::span<const Vector2> outline, Vector2 v) {
    bool isInside = false;
    for (size_t i = 0; i < outline.size(); i++) {
        // Each crossing flips the result, so an odd number means inside, and an empty outline
        // holds nothing.
        isInside ^= Crosses(outline[(i + 1) % outline.size()], outline[i], v);
    }
    return isInside;
}

bool VantelUtil::IsInside(std::span<const Ref<Node>> outline, Vector2 v) {
    return IsInside(CornersOf(outline), v);
}

}  // namespace ember::vantel
