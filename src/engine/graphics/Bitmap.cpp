/*
 * Brings float colors and geometry down to packed pixels and whole coordinates. Sizes and edges
 * pass through `NearestPixel`, which keeps them in a range that an int can hold.
 */
#include "engine/graphics/Bitmap.h"

namespace ember {
namespace {

/// Far beyond any screen, yet safe to convert, add and subtract.
constexpr float FARTHEST_PIXEL = 1 << 24;

/// Rounding errors must not make a size one pixel larger.
constexpr float SIZE_TOLERANCE = 0.02f;

// Halves go up: 2.5 gives 3 and -2.5 gives -2. The clamp must precede the cast, which is undefined
// for a float beyond int.
int NearestPixel(float position) {
    return static_cast<int>(
        std::fmin(std::fmax(std::floor(position + 0.5f), -FARTHEST_PIXEL), FARTHEST_PIXEL));
}

}  // namespace

// The colors are multiplied by alpha, which sits in the top byte, above red, green and blue.
Pixel ToPixel(Color color) {
    const float alpha = std::clamp(color.a, 0.0f, 1.0f);
    const auto channel = [alpha](float value) { return Pixel{Color::ToByte(std::min(value, 1.0f) * alpha)}; };
    return channel(1) << 24 | channel(color.r) << 16 | channel(color.g) << 8 | channel(color.b);
}

PixelSize PixelSize::Holding(Vector2 size) {
    const auto whole = [](float length) {
        // 10.01 stays 10, 10.5 becomes 11, and 0 becomes 1.
        return std::max(1, NearestPixel(std::ceil(length - SIZE_TOLERANCE)));
    };
    return {whole(size.x), whole(size.y)};
}

// Rounds the edges rather than the size, so neighbors that share an edge still meet.
PixelRect PixelRect::Nearest(const Rect& rect) {
    return {NearestPixel(rect.x), NearestPixel(rect.y), NearestPixel(rect.x + rect.width),
            NearestPixel(rect.y + rect.height)};
}

// Rects that lie apart give a left beyond right or a top beyond bottom.
PixelRect PixelRect::Intersection(const PixelRect& other) const {
    return {std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
            std::min(bottom, other.bottom)};
}

Bitmap::Bitmap(PixelSize size) : size(size), pixels(static_cast<size_t>(size.width) * size.height) {}

void Bitmap::Clear(Pixel pixel) {
    std::ranges::fill(pixels, pixel);
}

}  // namespace ember
