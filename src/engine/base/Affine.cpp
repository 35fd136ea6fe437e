/*
 * Builds flat transforms and applies, combines and inverts them. `Apply` holds the one formula for
 * a point; `Bounds`, `Inverse` and the product all go through it, so a change there reaches each
 * of them.
 */
#include "engine/base/Affine.h"

#include <numbers>

namespace ember {

Affine Affine::Translation(Vector2 offset) {
    return {.origin = offset};
}

Affine Affine::Scaling(Vector2 factors) {
    return {.xAxis = {factors.x, 0}, .yAxis = {0, factors.y}};
}

Affine Affine::Rotation(float degrees) {
    const float radians = degrees * std::numbers::pi_v<float> / 180;
    const float cosine = std::cos(radians);
    const float sine = std::sin(radians);
    return {.xAxis = {cosine, sine}, .yAxis = {-sine, cosine}};
}

Vector2 Affine::Apply(Vector2 point) const {
    return {origin.x + xAxis.x * point.x + yAxis.x * point.y,
            origin.y + xAxis.y * point.x + yAxis.y * point.y};
}

// Moves the transformed first corner back along whichever edges point the negative way. A unit
// square turned by 90 degrees has edges (0, 1) and (-1, 0), so its bounds start at x = -1 and stay
// 1 wide.
Rect Affine::Bounds(const Rect& rect) const {
    const Vector2 corner = Apply({rect.x, rect.y});
    const Vector2 across = xAxis * rect.width;
    const Vector2 up = yAxis * rect.height;
    return {
        corner.x + std::min(across.x, 0.0f) + std::min(up.x, 0.0f),
        corner.y + std::min(across.y, 0.0f) + std::min(up.y, 0.0f),
        std::abs(across.x) + std::abs(up.x),
        std::abs(across.y) + std::abs(up.y),
    };
}

float Affine::Determinant() const {
    return xAxis.x * yAxis.y - xAxis.y * yAxis.x;
}

Affine Affine::Inverse() const {
    const float determinant = Determinant();
    Affine inverse{
        .xAxis = {yAxis.y / determinant, -xAxis.y / determinant},
        .yAxis = {-yAxis.x / determinant, xAxis.x / determinant},
    };
    // The origin is still zero here, so this applies only the inverted axes. Scaling by 2 with
    // origin (6, 0) gives an inverse origin of (-3, 0).
    inverse.origin = inverse.Apply({-origin.x, -origin.y});
    return inverse;
}

Affine Affine::operator*(const Affine& first) const {
    // Axes are directions and must not pick up this origin; only the other transform's origin is a
    // point.
    const Affine linear{xAxis, yAxis};
    return {linear.Apply(first.xAxis), linear.Apply(first.yAxis), Apply(first.origin)};
}

}  // namespace ember
