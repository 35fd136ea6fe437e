#pragma once

#include "engine/base/Geometry.h"

namespace ember {

/// A flat transform: it takes (x, y) to origin + x * xAxis + y * yAxis. In a product, the right-hand
/// transform applies first.
struct Affine {
    Vector2 xAxis{1, 0};
    Vector2 yAxis{0, 1};
    Vector2 origin{0, 0};

    static Affine Translation(Vector2 offset);
    static Affine Scaling(Vector2 factors);
    /// Anticlockwise when y points up.
    static Affine Rotation(float degrees);

    Vector2 Apply(Vector2 point) const;
    /// The smallest upright rectangle around the transformed one.
    Rect Bounds(const Rect& rect) const;

    float Determinant() const;
    /// Only for a transform whose determinant is not 0.
    Affine Inverse() const;

    Affine operator*(const Affine& first) const;
};

}  // namespace ember
