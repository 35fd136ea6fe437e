#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"

namespace ember {

/// 0xAARRGGBB, the colour already multiplied by the alpha.
using Pixel = uint32_t;

constexpr Pixel OPAQUE_WHITE = 0xFFFFFFFF;

constexpr int AlphaOf(Pixel pixel) {
    return static_cast<int>(pixel >> 24);
}

Pixel ToPixel(Color color);

struct PixelSize {
    int width = 0;
    int height = 0;

    /// The fewest whole pixels that hold that size, and at least one each way.
    static PixelSize Holding(Vector2 size);

    Vector2 ToVector() const { return {static_cast<float>(width), static_cast<float>(height)}; }
    bool operator==(const PixelSize&) const = default;
};

/// Whole pixels, y down; the right and bottom edges lie outside.
struct PixelRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    /// Moves each edge to the nearest border between pixels.
    static PixelRect Nearest(const Rect& rect);

    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    bool IsEmpty() const { return right <= left || bottom <= top; }
    PixelRect Intersection(const PixelRect& other) const;
};

/// A picture in memory, row by row from the top. It starts transparent.
class Bitmap {
public:
    Bitmap() = default;
    explicit Bitmap(PixelSize size);

    PixelSize Size() const { return size; }
    int Width() const { return size.width; }
    int Height() const { return size.height; }
    PixelRect Bounds() const { return {0, 0, size.width, size.height}; }
    bool IsEmpty() const { return pixels.empty(); }

    Pixel* Row(int y) { return pixels.data() + static_cast<size_t>(y) * size.width; }
    const Pixel* Row(int y) const { return pixels.data() + static_cast<size_t>(y) * size.width; }
    Pixel At(int x, int y) const { return Row(y)[x]; }
    std::span<Pixel> Pixels() { return pixels; }
    std::span<const Pixel> Pixels() const { return pixels; }

    void Clear(Pixel pixel);

private:
    PixelSize size;
    std::vector<Pixel> pixels;
};

}  // namespace ember
