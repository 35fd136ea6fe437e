#pragma once

#include <algorithm>
#include <array>
#include <span>

#include "engine/base/Affine.h"
#include "engine/graphics/Bitmap.h"
#include "engine/graphics/SpriteStyle.h"

namespace ember {

/// Blends pixels onto a bitmap, inside a clip and through a shading. It counts in the bitmap's own
/// pixels, y down. All drawing ends here, so its loops work on four pixels at a time.
class Blitter {
public:
    explicit Blitter(Bitmap& target);
    Blitter(Bitmap& target, PixelRect clip, const Shading& shading);

    void Fill(PixelRect area, Pixel pixel) const;
    /// Pixel for pixel, which is the fast way.
    void Copy(const Bitmap& source, int left, int top, bool mirrored = false) const;
    /// Stretches a part of the source over an area.
    void Stretch(const Bitmap& source, PixelRect part, PixelRect area) const;
    /// Under any transform from the source's pixels to the target's, with smooth edges.
    void Warp(const Bitmap& source, const Affine& placement) const;

private:
    /// A shading as factors out of 256, in the order of a pixel's bytes: each channel becomes
    /// channel * keep + alpha * add.
    struct Factors {
        std::array<uint16_t, 4> keep;
        std::array<uint16_t, 4> add;

        bool operator==(const Factors&) const = default;
    };

    static Factors FactorsOf(const Shading& shading);

    void BlendRow(int left, int y, std::span<const Pixel> row) const;

    Bitmap& target;
    PixelRect clip;
    Factors factors;
    bool isShaded;
    int greyness;
};

/// The pixel `weight` / 256 of the way from one to the other.
constexpr Pixel MixPixels(Pixel from, Pixel to, uint32_t weight) {
    constexpr Pixel EVEN_BYTES = 0x00FF00FF;
    const Pixel even = (from & EVEN_BYTES) * (256 - weight) + (to & EVEN_BYTES) * weight;
    const Pixel odd = (from >> 8 & EVEN_BYTES) * (256 - weight) + (to >> 8 & EVEN_BYTES) * weight;
    return (even >> 8 & EVEN_BYTES) | (odd & ~EVEN_BYTES);
}

/// The pixel with its opacity multiplied by a coverage from 0 to 1.
constexpr Pixel FadePixel(Pixel pixel, float coverage) {
    return MixPixels(0, pixel, static_cast<uint32_t>(std::clamp(coverage, 0.0f, 1.0f) * 256));
}

}  // namespace ember
