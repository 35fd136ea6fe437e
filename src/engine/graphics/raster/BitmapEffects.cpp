/*
 * Makes new pictures out of whole bitmaps: resized, sliced, partly filled, tinted, or with
 * something added behind them. Drawing goes through a `Blitter` onto a fresh bitmap, while fills
 * and halos work out a coverage for each pixel. The effects that change a bitmap in place build a
 * second one of the same size and move it over the first, so anything added around a picture needs
 * an empty margin to show in.
 */
#include "engine/graphics/raster/BitmapEffects.h"

#include <cmath>
#include <numbers>

#include "engine/graphics/raster/Blitter.h"
#include "engine/graphics/raster/DistanceField.h"

namespace ember::BitmapEffects {
namespace {

constexpr float FULL_TURN = 2 * std::numbers::pi_v<float>;
constexpr int HALF_OPAQUE = 128;

Bitmap Stretched(const Bitmap& source, PixelSize size) {
    Bitmap result(size);
    Blitter(result).Stretch(source, source.Bounds(), result.Bounds());
    return result;
}

/// Where the three slices begin and end along one side.
using Cuts = std::array<int, 4>;

// Borders keep their natural size while they fit: {0, 10, 90, 100} at length 50 becomes {0, 10,
// 40, 50}.
Cuts CutsFor(const Cuts& natural, int length) {
    const int before = natural[1];
    const int after = natural[3] - natural[2];
    if (before + after <= length) {
        return {0, before, length - after, length};
    }

    // Shares the length in proportion to the borders and leaves no middle. Borders of 10 and 30 at
    // length 20 meet at 20 * 10 / 40 = 5. The divisor is above 0 here, because the borders
    // together exceed the length.
    const int meeting = length * before / (before + after);
    return {0, meeting, meeting, length};
}

/// How far, in pixels, a point lies inside the swept part of a circle. The point is given from the
/// centre, y up.
float DepthInSweep(float x, float y, float amount) {
    // With x given first, the angle is 0 straight up and grows clockwise, so a point to the right
    // lies at a quarter turn.
    const float angle = std::atan2(x, y);
    // Points on the left half come out negative and are moved up by a turn, for a range from 0 to
    // a full turn.
    const float turned = angle < 0 ? angle + FULL_TURN : angle;
    // An angle times the radius is a length along the arc, which keeps the soft edge equally wide
    // at any distance from the centre.
    return (amount * FULL_TURN - turned) * std::sqrt(x * x + y * y);
}

/// How far, in pixels, a point lies inside the filled part. The point is given from the top left corner.
float DepthInFill(float x, float y, Vector2 size, FillMethod method, float amount) {
    switch (method) {
        case FillMethod::FromLeft:
            return amount * size.x - x;
        case FillMethod::FromRight:
            return amount * size.x - (size.x - x);
        case FillMethod::FromTop:
            return amount * size.y - y;
        case FillMethod::FromBottom:
            return amount * size.y - (size.y - y);
        case FillMethod::Clockwise:
            return DepthInSweep(x - size.x / 2, size.y / 2 - y, amount);
        case FillMethod::Anticlockwise:
            // Mirroring x turns the clockwise sweep into an anticlockwise one.
            return DepthInSweep(size.x / 2 - x, size.y / 2 - y, amount);
    }
    return 0;
}

// Needs at least one colour. With three colours, a share of 0.75 gives position 1.5, halfway
// between the second and the third. The `min` keeps the upper neighbour in range at a share of 1.
Color GradientAt(std::span<const Color> colors, float share) {
    const float position = share * static_cast<float>(colors.size() - 1);
    const auto index = static_cast<size_t>(position);
    return Lerp(colors[index], colors[std::min(index + 1, colors.size() - 1)],
                position - std::floor(position));
}

bool IsBlankRow(const Bitmap& bitmap, int y) {
    return std::all_of(bitmap.Row(y), bitmap.Row(y) + bitmap.Width(), [](Pixel pixel) { return pixel == 0; });
}

// Draws the picture over the backing, then lets the result take the picture's place. Both must
// have the same size to line up.
void PutBehind(Bitmap& bitmap, Bitmap backing) {
    Blitter(backing).Copy(bitmap, 0, 0);
    bitmap = std::move(backing);
}

// Calls `coverage` with each pixel's distance to the picture to learn how strongly the colour
// shows there.
template <typename CoverageAtDistance>
void AddHalo(Bitmap& bitmap, Color color, CoverageAtDistance coverage) {
    const Pixel pixel = ToPixel(color);
    Bitmap halo(bitmap.Size());
    std::ranges::transform(DistancesToPicture(bitmap), halo.Pixels().begin(),
                           [&](float distance) { return FadePixel(pixel, coverage(distance)); });
    PutBehind(bitmap, std::move(halo));
}

}  // namespace

// Halves repeatedly and finishes with the remainder: a width of 400 goes to 90 by way of 200 and
// 100. Enlarging takes one step. Both sides must be at least 1, since halving with rounding up
// never gets below that.
Bitmap Resized(const Bitmap& source, PixelSize size) {
    // One step looks at only two pixels each way, so shrinking further takes several.
    const PixelSize step{std::max(size.width, (source.Width() + 1) / 2),
                         std::max(size.height, (source.Height() + 1) / 2)};
    return step == size ? Stretched(source, size) : Resized(Stretched(source, step), size);
}

Bitmap NineSliced(const Bitmap& source, PixelRect middle, PixelSize size) {
    const Cuts fromX{0, middle.left, middle.right, source.Width()};
    const Cuts fromY{0, middle.top, middle.bottom, source.Height()};
    const Cuts toX = CutsFor(fromX, size.width);
    const Cuts toY = CutsFor(fromY, size.height);

    Bitmap result(size);
    for (size_t row = 0; row + 1 < fromY.size(); ++row) {
        for (size_t column = 0; column + 1 < fromX.size(); ++column) {
            // A slice that is empty in the source or in the result draws nothing, so squeezed
            // borders need no special case.
            Blitter(result).Stretch(source, {fromX[column], fromY[row], fromX[column + 1], fromY[row + 1]},
                                    {toX[column], toY[row], toX[column + 1], toY[row + 1]});
        }
    }
    return result;
}

Bitmap PartlyFilled(const Bitmap& source, FillMethod method, float amount) {
    const Vector2 size = source.Size().ToVector();
    Bitmap result(source.Size());
    for (int y = 0; y < source.Height(); ++y) {
        for (int x = 0; x < source.Width(); ++x) {
            // Measures from the pixel's centre, and half a pixel is added to the depth to soften
            // the edge. Filling half of a width of 5 from the left puts the edge at 2.5, so
            // columns 1, 2 and 3 get 1.5, 0.5 and -0.5.
            const float depth =
                DepthInFill(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f, size, method, amount);
            result.Row(y)[x] = FadePixel(source.At(x, y), depth + 0.5f);
        }
    }
    return result;
}

void ApplyGradient(Bitmap& bitmap, std::span<const Color> colors) {
    int top = 0;
    int bottom = bitmap.Height();
    // Blank rows are trimmed so that the whole range of colours falls on visible rows. In an
    // entirely blank bitmap `top` meets `bottom`, and the loop that divides by their difference
    // does not run.
    while (top < bottom && IsBlankRow(bitmap, top)) {
        ++top;
    }
    while (top < bottom && IsBlankRow(bitmap, bottom - 1)) {
        --bottom;
    }

    Bitmap result(bitmap.Size());
    for (int y = top; y < bottom; ++y) {
        // Four rows get the shares 0.125, 0.375, 0.625 and 0.875, the middles of four equal bands.
        const float share = (static_cast<float>(y - top) + 0.5f) / static_cast<float>(bottom - top);
        // The clip is one row high, so copying the whole bitmap draws just this row in its own
        // tint.
        Blitter(result, {0, y, bitmap.Width(), y + 1}, {.tint = GradientAt(colors, share)})
            .Copy(bitmap, 0, 0);
    }
    bitmap = std::move(result);
}

void AddOutline(Bitmap& bitmap, Color color, float width) {
    // Fades over one pixel centred on the width. For a width of 2, coverage is 1 at distance 1.5,
    // 0.5 at 2 and 0 at 2.5.
    AddHalo(bitmap, color, [width](float distance) { return width + 0.5f - distance; });
}

void AddGlow(Bitmap& bitmap, Color color, float radius) {
    AddHalo(bitmap, color, [radius](float distance) {
        const float nearness = std::clamp(1 - distance / radius, 0.0f, 1.0f);
        // Squaring makes the light fall off quickly near the picture and gently at the end:
        // halfway out it is 0.25.
        return nearness * nearness;
    });
}

void FillHoles(Bitmap& bitmap, Color color) {
    Bitmap backing(bitmap.Size());
    backing.Clear(ToPixel(color));

    // Wipes the backing wherever it can be reached from outside, and under the picture's soft rim.
    std::vector<std::pair<int, int>> open;
    // The search starts from all border pixels. Corners are added twice, which does no harm
    // because the second visit finds them wiped.
    for (int x = 0; x < bitmap.Width(); ++x) {
        open.insert(open.end(), {{x, 0}, {x, bitmap.Height() - 1}});
    }
    for (int y = 0; y < bitmap.Height(); ++y) {
        open.insert(open.end(), {{0, y}, {bitmap.Width() - 1, y}});
    }
    while (!open.empty()) {
        const auto [x, y] = open.back();
        open.pop_back();
        // A wiped pixel doubles as the mark of one already visited, which is what brings the
        // search to an end.
        if (x < 0 || y < 0 || x >= bitmap.Width() || y >= bitmap.Height() || backing.At(x, y) == 0) {
            continue;
        }

        backing.Row(y)[x] = 0;
        // The pixel is wiped before this test, so the rim loses its backing too, but the search
        // goes no further through pixels at least half opaque. It spreads to four neighbours, so a
        // diagonal line is enough to enclose a hole.
        if (AlphaOf(bitmap.At(x, y)) < HALF_OPAQUE) {
            open.insert(open.end(), {{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}});
        }
    }
    PutBehind(bitmap, std::move(backing));
}

}  // namespace ember::BitmapEffects
