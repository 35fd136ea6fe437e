#pragma once

#include <string>
#include <string_view>

#include "engine/base/Affine.h"
#include "engine/graphics/Bitmap.h"

namespace ember {

/// The shapes of an SVG file, ready to be drawn in any place and size.
class SvgPicture {
public:
    /// Throws `ParseError` for what is no SVG, has no size, or uses something that cannot be drawn.
    explicit SvgPicture(std::string_view document);

    Vector2 Size() const { return size; }
    /// The root's data-pivot and data-borders; empty when it has none.
    const std::string& Pivot() const { return pivot; }
    const std::string& Borders() const { return borders; }

    /// `placement` maps the unit square, y down, to where the picture goes among the pixels.
    Bitmap Rasterize(PixelSize pixels, const Affine& placement) const;

private:
    Vector2 size;
    Rect viewBox;
    std::string pivot;
    std::string borders;
    std::string shapes;
};

}  // namespace ember
