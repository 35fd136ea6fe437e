/*
 * Draws fills, copies, stretched parts and warped bitmaps onto a target, clipped and shaded. Each
 * drawing method clips its area, prepares one row of source pixels at a time and hands it to
 * `BlendRow`, which shades and blends four pixels at once. Pixels hold colour already multiplied
 * by alpha, so blending is an addition and sampled pixels can be mixed directly. Shading is boiled
 * down to whole-number factors when the blitter is made, and the arithmetic depends on those
 * staying within 256.
 */
#include "engine/graphics/raster/Blitter.h"

#include <bit>
#include <cmath>
#include <cstring>

namespace ember {
namespace {

static_assert(std::endian::native == std::endian::little, "A pixel's bytes are blue, green, red, alpha");

constexpr Color WHITE_FLASH{1, 1, 1, 1};
constexpr Color RED_FLASH{1, 0.1f, 0.08f, 1};

// Stands for 1 in fixed point. A channel of at most 255 times a factor of at most 256 fits in 16
// bits.
constexpr int ONE = 256;
constexpr size_t QUAD = 4;

using Quad = Pixel __attribute__((vector_size(16)));
using Bytes = uint8_t __attribute__((vector_size(16)));
/// Every other byte of four pixels, each with room to be multiplied.
using Lanes = uint16_t __attribute__((vector_size(16)));

/// Four pixels taken apart.
struct Channels {
    Lanes blueRed;
    Lanes greenAlpha;

    static Channels Of(Quad pixels) {
        // Each 16-bit lane holds two channels. The pixel 0xAARRGGBB gives the lanes 0xGGBB and
        // 0xAARR, so the low bytes are blue and red and the high bytes green and alpha.
        const auto lanes = std::bit_cast<Lanes>(pixels);
        return {lanes & 0xFF, lanes >> 8};
    }

    /// One value for each channel, the same in all four pixels.
    static Channels Repeating(const std::array<uint16_t, 4>& values) {
        const auto [blue, green, red, alpha] = values;
        return {{blue, red, blue, red, blue, red, blue, red},
                {green, alpha, green, alpha, green, alpha, green, alpha}};
    }

    // Puts each pixel's alpha in both of its lanes, so that it lines up with either pair of
    // channels.
    Lanes Alphas() const { return __builtin_shufflevector(greenAlpha, greenAlpha, 1, 1, 3, 3, 5, 5, 7, 7); }

    /// Divides by 256 and packs the pixels again.
    Quad HighBytes() const { return std::bit_cast<Quad>(blueRed >> 8 | (greenAlpha & 0xFF00)); }
};

// The source plus whatever its alpha lets through of the pixels behind.
Quad Over(Quad source, Quad behind) {
    const Lanes alphas = Channels::Of(source).Alphas();
    // Stretches alpha from 0..255 to 0..256: 255 becomes 256 and lets nothing through, while 0
    // stays 0 and leaves what is behind unchanged.
    const Lanes through = ONE - (alphas + (alphas >> 7));
    const Channels old = Channels::Of(behind);
    // Adding half of `ONE` rounds to nearest instead of down. The largest value, 255 * 256 + 128,
    // still fits a lane.
    const Quad left =
        Channels{old.blueRed * through + ONE / 2, old.greenAlpha * through + ONE / 2}.HighBytes();
    // The sum stops at 255 instead of wrapping round. Additive pixels need this, as their colour
    // comes on top of an undimmed background: 200 and 100 give 255.
    return std::bit_cast<Quad>(
        __builtin_elementwise_add_sat(std::bit_cast<Bytes>(source), std::bit_cast<Bytes>(left)));
}

// Added colour is multiplied by the pixel's alpha, so a flash follows the picture's shape. For
// each channel `keep` and `add` come to at most 256 together, which keeps the sum within 16 bits.
Quad Shade(Quad source, const Channels& keep, const Channels& add) {
    const Channels channels = Channels::Of(source);
    const Lanes alphas = channels.Alphas();
    return Channels{channels.blueRed * keep.blueRed + alphas * add.blueRed,
                    channels.greenAlpha * keep.greenAlpha + alphas * add.greenAlpha}
        .HighBytes();
}

Quad Grey(Quad source, int amount) {
    // The weights add up to 256, so white stays at 255 and grey never exceeds the brightest
    // channel.
    const Quad light = ((source >> 16 & 0xFF) * 77 + (source >> 8 & 0xFF) * 150 + (source & 0xFF) * 29) >> 8;
    const Channels grey = Channels::Of((source & 0xFF000000) | light << 16 | light << 8 | light);
    const Channels own = Channels::Of(source);
    const auto toGrey = static_cast<uint16_t>(amount);
    // The two shares add up to `ONE`. Alpha is the same on both sides and therefore comes out
    // unchanged.
    const auto toOwn = static_cast<uint16_t>(ONE - amount);
    return Channels{own.blueRed * toOwn + grey.blueRed * toGrey,
                    own.greenAlpha * toOwn + grey.greenAlpha * toGrey}
        .HighBytes();
}

// Works in groups of four and finishes a shorter rest with the same code: ten pixels are blended
// as 4, 4 and 2.
template <typename Shader>
void BlendPixels(Pixel* target, std::span<const Pixel> row, Shader shader) {
    const auto blend = [&](size_t start, size_t count) {
        Quad source{};
        // Copying through memory allows rows at any alignment and reads no further than `count`.
        // Unused places stay 0.
        std::memcpy(&source, row.data() + start, count * sizeof(Pixel));
        // Four empty pixels would change nothing, as the shaders in use turn 0 into 0.
        if (__builtin_reduce_or(source) == 0) {
            return;
        }

        Quad result = shader(source);
        // The combined alpha is 255 only when all four pixels are opaque, and then the target need
        // not be read. A short group contains zeros and always takes the blending path.
        if (AlphaOf(__builtin_reduce_and(result)) != AlphaOf(OPAQUE_WHITE)) {
            Quad behind{};
            std::memcpy(&behind, target + start, count * sizeof(Pixel));
            result = Over(result, behind);
        }
        std::memcpy(target + start, &result, count * sizeof(Pixel));
    };

    const size_t whole = row.size() - row.size() % QUAD;
    for (size_t start = 0; start < whole; start += QUAD) {
        blend(start, QUAD);
    }
    if (whole < row.size()) {
        blend(whole, row.size() - whole);
    }
}

/// A place between two neighbouring pixels of a row or column.
struct Tap {
    int first;
    int second;
    // The share of `second`, out of 256.
    uint32_t weight;

    static Tap At(float position) {
        // The offset keeps the value positive, where converting rounds down.
        const auto fixed = static_cast<int>((position + 1.5f) * ONE);
        // Pixel centres lie at halves. Position 2 becomes 3.5 * 256 = 896, which gives pixel 1
        // with a weight of 128: halfway between the centres 1.5 and 2.5.
        const int first = fixed / ONE - 2;
        return {first, first + 1, static_cast<uint32_t>(fixed % ONE)};
    }

    // Repeats the edge pixel instead of reading beyond the range, which must not be empty.
    Tap Within(int begin, int end) const {
        return {std::clamp(first, begin, end - 1), std::clamp(second, begin, end - 1), weight};
    }
};

// Maps the centre of a target pixel into the source. Shrinking 4 pixels to 2 puts the first at
// position 1, an even mix of pixels 0 and 1. Clamping to the part keeps its neighbours in the
// source from bleeding in.
Tap StretchedTap(int index, int count, int begin, int end) {
    const float step = static_cast<float>(end - begin) / static_cast<float>(count);
    return Tap::At(static_cast<float>(begin) + (static_cast<float>(index) + 0.5f) * step).Within(begin, end);
}

/// Transparent outside the bitmap.
Pixel Sample(const Bitmap& source, float x, float y) {
    const Vector2 size = source.Size().ToVector();
    // Put as a negation so that a coordinate that is not a number also gives a transparent pixel.
    // It also keeps the later conversion to whole numbers in range.
    if (!(x > -1 && y > -1 && x < size.x + 1 && y < size.y + 1)) {
        return 0;
    }

    // Neighbours outside count as transparent, which gives a warped bitmap its soft edge.
    const auto at = [&](int column, int row) {
        const bool isInside = column >= 0 && row >= 0 && column < source.Width() && row < source.Height();
        return isInside ? source.At(column, row) : 0;
    };
    const Tap column = Tap::At(x);
    const Tap row = Tap::At(y);
    const Quad around{at(column.first, row.first), at(column.second, row.first), at(column.first, row.second),
                      at(column.second, row.second)};
    if (__builtin_reduce_or(around) == 0) {
        return 0;
    }
    return MixPixels(MixPixels(around[0], around[1], column.weight),
                     MixPixels(around[2], around[3], column.weight), row.weight);
}

float Unit(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

}  // namespace

Blitter::Blitter(Bitmap& target) : Blitter(target, target.Bounds(), {}) {}

// The clip is cut to the target here, so the drawing methods need no other bounds check.
// `isShaded` reads `factors`, which therefore has to be declared before it in the class. Greyness
// is kept apart because it mixes channels, which a factor for each channel cannot do.
Blitter::Blitter(Bitmap& target, PixelRect clip, const Shading& shading)
    : target(target),
      clip(clip.Intersection(target.Bounds())),
      factors(FactorsOf(shading)),
      isShaded(factors != FactorsOf({})),
      greyness(static_cast<int>(Unit(shading.greyness) * ONE)) {}

Blitter::Factors Blitter::FactorsOf(const Shading& shading) {
    const float white = Unit(shading.whiteFlash);
    const float red = Unit(shading.redFlash);
    const float opacity = Unit(shading.tint.a) * ONE;
    // Darkness dims the colours, flashes included, but not the alpha, so a darkened picture still
    // hides what is behind it.
    const float light = (1 - Unit(shading.darkness)) * opacity;

    // Starts at zero, and the loop leaves the last place of `add` alone, so flashes do not alter
    // alpha.
    Factors factors{};
    size_t index = 0;
    // The order blue, green, red, then alpha is the one that `Channels::Repeating` unpacks.
    for (float Color::* channel : {&Color::b, &Color::g, &Color::r}) {
        // The red flash covers the tint and the white flash covers both. With a white opaque tint
        // and a red flash of 0.5 alone, red keeps 128 and adds 128, while green keeps 128 and adds
        // 12.
        const float keep = Unit(shading.tint.*channel) * (1 - red) * (1 - white);
        const float add = RED_FLASH.*channel * red * (1 - white) + WHITE_FLASH.*channel * white;
        factors.keep[index] = static_cast<uint16_t>(keep * light);
        factors.add[index] = static_cast<uint16_t>(add * light);
        ++index;
    }
    // Colour without alpha is added to what is behind.
    factors.keep[index] = shading.additive ? 0 : static_cast<uint16_t>(opacity);
    return factors;
}

// Does no clipping of its own: the row must already lie within the target.
void Blitter::BlendRow(int left, int y, std::span<const Pixel> row) const {
    Pixel* start = target.Row(y) + left;
    if (!isShaded && greyness == 0) {
        BlendPixels(start, row, [](Quad source) { return source; });
        return;
    }

    const Channels keep = Channels::Repeating(factors.keep);
    const Channels add = Channels::Repeating(factors.add);
    // Greying comes first, so that tints and flashes still show in colour on a grey picture.
    BlendPixels(start, row, [keep, add, grey = greyness](Quad source) {
        return Shade(grey == 0 ? source : Grey(source, grey), keep, add);
    });
}

void Blitter::Fill(PixelRect area, Pixel pixel) const {
    const PixelRect shown = area.Intersection(clip);
    if (shown.IsEmpty()) {
        return;
    }

    // One row serves for the whole area, since every line of it is the same.
    const std::vector<Pixel> row(shown.Width(), pixel);
    for (int y = shown.top; y < shown.bottom; ++y) {
        BlendRow(shown.left, y, row);
    }
}

void Blitter::Copy(const Bitmap& source, int left, int top, bool mirrored) const {
    const PixelRect area{left, top, left + source.Width(), top + source.Height()};
    const PixelRect shown = area.Intersection(clip);
    if (shown.IsEmpty()) {
        return;
    }

    // Counts the source pixels to leave out at the start of a row. When a mirrored row of 10 loses
    // its last 3 places to the clip, the first 3 source pixels are skipped, because they would
    // have landed there.
    const int skipped = mirrored ? area.right - shown.right : shown.left - area.left;
    std::vector<Pixel> reversed;
    for (int y = shown.top; y < shown.bottom; ++y) {
        std::span<const Pixel> row(source.Row(y - top) + skipped, shown.Width());
        if (mirrored) {
            reversed.assign(row.rbegin(), row.rend());
            row = reversed;
        }
        BlendRow(shown.left, y, row);
    }
}

void Blitter::Stretch(const Bitmap& source, PixelRect part, PixelRect area) const {
    const PixelRect shown = area.Intersection(clip);
    if (shown.IsEmpty() || part.IsEmpty()) {
        return;
    }

    // The columns are the same for every row, so they are worked out once. They are counted from
    // the edge of `area` and not of `shown`, so clipping does not shift the picture.
    std::vector<Tap> columns;
    for (int x = shown.left; x < shown.right; ++x) {
        columns.push_back(StretchedTap(x - area.left, area.Width(), part.left, part.right));
    }

    std::vector<Pixel> between(source.Width());
    std::vector<Pixel> row(columns.size());
    for (int y = shown.top; y < shown.bottom; ++y) {
        const Tap rows = StretchedTap(y - area.top, area.Height(), part.top, part.bottom);
        const Pixel* upper = source.Row(rows.first);
        const Pixel* lower = source.Row(rows.second);
        // Mixes the two source rows first, once for each source column. The taps rise from left to
        // right, so the first and the last one bound all the columns read below.
        for (int x = columns.front().first; x <= columns.back().second; ++x) {
            between[x] = MixPixels(upper[x], lower[x], rows.weight);
        }

        std::ranges::transform(columns, row.begin(), [&](const Tap& tap) {
            return MixPixels(between[tap.first], between[tap.second], tap.weight);
        });
        BlendRow(shown.left, y, row);
    }
}

void Blitter::Warp(const Bitmap& source, const Affine& placement) const {
    const Vector2 size = source.Size().ToVector();
    // The area reaches a pixel beyond the source on each side, where the soft edge fades out.
    const PixelRect shown =
        PixelRect::Nearest(placement.Bounds({-1, -1, size.x + 2, size.y + 2})).Intersection(clip);
    // A placement that flattens the picture has no inverse and nothing to show.
    if (shown.IsEmpty() || placement.Determinant() == 0) {
        return;
    }

    const Affine toSource = placement.Inverse();
    std::vector<Pixel> row(shown.Width());
    for (int y = shown.top; y < shown.bottom; ++y) {
        // Each row starts from an exact position, so rounding errors from the steps below do not
        // build up from row to row.
        Vector2 point = toSource.Apply({static_cast<float>(shown.left) + 0.5f, static_cast<float>(y) + 0.5f});
        for (Pixel& pixel : row) {
            pixel = Sample(source, point.x, point.y);
            // One pixel to the right on the target is always the same step in the source, which
            // saves applying the whole transform for each pixel.
            point.x += toSource.xAxis.x;
            point.y += toSource.xAxis.y;
        }
        BlendRow(shown.left, y, row);
    }
}

}  // namespace ember
