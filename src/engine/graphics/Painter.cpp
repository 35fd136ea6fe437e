/*
 * Draws rectangles, sprites and texts, either into a bitmap at once or into a `DrawingRecord` that
 * can replay them later. Each drawing method first drops what cannot be seen, then records or
 * paints. Sprites and texts are painted from cached rasters made for the size they cover in
 * pixels, and `DrawBitmap` chooses the cheapest way to place them. Coordinates have y up until
 * `ToBitmap` turns them over. `Replay` restores the transform, clip and opacity of each command
 * and goes through the same painting code.
 */
#include "engine/graphics/Painter.h"

#include <bit>

#include "engine/graphics/RasterCache.h"
#include "engine/graphics/TextLayout.h"
#include "engine/graphics/raster/BitmapEffects.h"
#include "engine/graphics/raster/Blitter.h"
#include "engine/graphics/sprites/SpriteSource.h"
#include "engine/graphics/text/TextBlock.h"

namespace ember {
namespace {

/// Anything larger is made at this size and enlarged, so that a wild scale cannot eat the memory.
constexpr float MOST_RASTER_PIXELS = 8e6f;
constexpr float LONGEST_RASTER_SIDE = 16384;

/// A skew below this many pixels, across a whole picture, is a rounding error.
constexpr float UPRIGHT_TOLERANCE = 0.05f;

constexpr float SMALLEST_TILE_PIXELS = 1;

/// What brings a picture of that many pixels within the limits; 1 for nearly all.
float LimitingFactor(Vector2 pixels) {
    // The root is there because the factor applies to both sides: 8000 by 4000 is 32 million
    // pixels, so sqrt(8 / 32) = 0.5 gives 4000 by 2000, which is 8 million. Both sides must be
    // above 0, which `IsVisible` sees to.
    return std::min({1.0f, std::sqrt(MOST_RASTER_PIXELS / (pixels.x * pixels.y)),
                     LONGEST_RASTER_SIDE / std::max(pixels.x, pixels.y)});
}

PixelSize RasterSize(Vector2 pixels) {
    return PixelSize::Holding(pixels * LimitingFactor(pixels));
}

Rect Centred(const Rect& around, Vector2 size) {
    return Rect::FromMinMax(around.Center() - size / 2, around.Center() + size / 2);
}

RasterCache::Raster WholeRaster(const SpriteSource& source, PixelSize size) {
    return RasterCache::Instance().Get({source.Id()}, size, [&] { return source.Rasterize(size); });
}

/// `length` is in the sprite's own units, and `pixels` is what it comes to on the screen.
Bitmap Slice(const SpriteSource& source, Vector2 length, Vector2 pixels) {
    const auto [left, top, right, bottom] = source.Info().borders;
    const Vector2 natural = source.Info().size;

    // Where the borders do not fit they shrink both ways alike, so that round corners stay round.
    const float squeeze = std::min({1.0f, length.x / (left + right), length.y / (top + bottom)});
    // The whole picture is made at the scale its borders need, not at the size of the target. A
    // 100 by 100 sprite with borders of 20, drawn 200 by 20 units large on 400 by 40 pixels, has a
    // scale of 2 and a squeeze of 20 / 40 = 0.5. The raster is 100 by 100, and its top and bottom
    // borders of 20 pixels just fill the 40.
    const RasterCache::Raster whole = WholeRaster(source, RasterSize(natural * pixels / length * squeeze));

    const Rect inside = Rect::FromMinMax({left, top}, natural - Vector2{right, bottom});
    PixelRect middle = PixelRect::Nearest(Affine::Scaling(whole->Size().ToVector() / natural).Bounds(inside));
    // Rounding can leave no middle at all. Moving the left and top edges back keeps one pixel to
    // stretch: 10 to 10 becomes 9 to 10.
    middle.left = std::min(middle.left, middle.right - 1);
    middle.top = std::min(middle.top, middle.bottom - 1);
    return BitmapEffects::NineSliced(*whole, middle.Intersection(whole->Bounds()), RasterSize(pixels));
}

/// Sums up the values that a drawing depends on, in order.
class Hasher {
public:
    explicit Hasher(uint64_t start) : hash(start) {}

    uint64_t Value() const { return hash; }

    Hasher& operator<<(uint64_t value) {
        // The last steps of splitmix64: every bit of the value stirs every bit of the sum.
        uint64_t mixed = hash ^ (value + GOLDEN_GAMMA + (hash << 6) + (hash >> 2));
        mixed = (mixed ^ (mixed >> 30)) * 0xbf58476d1ce4e5b9;
        mixed = (mixed ^ (mixed >> 27)) * 0x94d049bb133111eb;
        hash = mixed ^ (mixed >> 31);
        return *this;
    }
    // Goes by the bits, so 0 and -0 give different sums although they compare equal.
    Hasher& operator<<(float value) { return *this << uint64_t{std::bit_cast<uint32_t>(value)}; }
    Hasher& operator<<(int value) { return *this << static_cast<uint64_t>(static_cast<uint32_t>(value)); }
    Hasher& operator<<(Vector2 value) { return *this << value.x << value.y; }
    Hasher& operator<<(const Color& value) { return *this << value.r << value.g << value.b << value.a; }
    Hasher& operator<<(const Rect& value) {
        return *this << value.x << value.y << value.width << value.height;
    }
    Hasher& operator<<(const PixelRect& value) {
        return *this << value.left << value.top << value.right << value.bottom;
    }
    Hasher& operator<<(const Affine& value) { return *this << value.xAxis << value.yAxis << value.origin; }
    // A style field that changes the drawing has to be added here, or two different drawings would
    // get the same mark.
    Hasher& operator<<(const SpriteStyle& style) {
        const Shading& shading = style.shading;
        return *this << shading.tint << shading.whiteFlash << shading.redFlash << shading.darkness
                     << shading.greyness << static_cast<int>(shading.additive) << static_cast<int>(style.fit)
                     << style.borderScale << static_cast<int>(style.fillMethod) << style.fillAmount;
    }

private:
    static constexpr uint64_t GOLDEN_GAMMA = 0x9e3779b97f4a7c15;

    uint64_t hash;
};

// The length belongs to the key because it sets how thick the borders come out: the same pixel
// size with another border scale is another picture.
RasterCache::Raster SlicedRaster(const SpriteSource& source, Vector2 length, Vector2 pixels) {
    return RasterCache::Instance().Get({source.Id(), std::bit_cast<uint64_t>(length)}, RasterSize(pixels),
                                       [&] { return Slice(source, length, pixels); });
}

/// True when the transform neither turns the rectangle nor stands it on its head.
bool IsUpright(const Affine& toBitmap, const Rect& rect) {
    // The products are the drift in pixels from one side to the other: a slope of 0.0001 over a
    // width of 400 is 0.04 and passes, over 600 it is 0.06 and does not. An upright y axis is
    // negative here, since bitmaps count downwards. Mirroring in x is let through, so callers must
    // handle it.
    return std::abs(toBitmap.xAxis.y) * rect.width < UPRIGHT_TOLERANCE &&
           std::abs(toBitmap.yAxis.x) * rect.height < UPRIGHT_TOLERANCE && toBitmap.yAxis.y < 0;
}

}  // namespace

Painter::Painter(Bitmap& target) : target(&target), height(target.Height()), clip(target.Bounds()) {}

// No target is set here, so each drawing method must hand over to the record before it makes a
// `Blitter`. `HidesTheFrame` needs the size.
Painter::Painter(DrawingRecord& record, PixelSize size)
    : record(&record), height(size.height), clip{0, 0, size.width, size.height} {
    record.size = size;
}

Painter Painter::Transformed(const Affine& toCurrent) const {
    // The new transform applies first and the present one after it, so later coordinates are in
    // the new, inner units.
    return WithTransform(transform * toCurrent);
}

Painter Painter::WithTransform(const Affine& toPixels) const {
    Painter painter = *this;
    painter.transform = toPixels;
    return painter;
}

Painter Painter::Clipped(const Rect& rect) const {
    Painter painter = *this;
    // The clip can only shrink. It is an upright rectangle of pixels, so a turned `rect` clips to
    // its bounding box.
    painter.clip = clip.Intersection(PixelRect::Nearest(ToBitmap().Bounds(rect)));
    return painter;
}

Painter Painter::Faded(float alpha) const {
    Painter painter = *this;
    // Fades multiply: 0.5 within 0.5 leaves 0.25.
    painter.opacity *= alpha;
    return painter;
}

bool Painter::IsVisible(const Rect& rect) const {
    // Written as a negated whole so that a NaN, which fails every comparison, counts as invisible.
    // The determinant test drops transforms that flatten everything to a line or a point.
    if (!(opacity > 0 && rect.width > 0 && rect.height > 0 && std::isnormal(transform.Determinant()))) {
        return false;
    }

    const Rect bounds = ToBitmap().Bounds(rect);
    // A pixel is added because a sliver would round to nothing: 10.1 to 10.3 becomes 10.1 to 11.3,
    // which touches pixel 10, where `FillRect` still draws a hairline.
    const PixelRect touched = PixelRect::Nearest({bounds.x, bounds.y, bounds.width + 1, bounds.height + 1});
    return std::isfinite(bounds.width * bounds.height) && !touched.Intersection(clip).IsEmpty();
}

void Painter::FillRect(const Rect& rect, Color color) const {
    if (color.a <= 0 || !IsVisible(rect)) {
        return;
    }
    if (record) {
        record->Add(*this, {.kind = DrawingRecord::Kind::FILL, .rect = rect, .color = color}, 0, rect);
        return;
    }

    if (IsUpright(ToBitmap(), rect)) {
        // A hairline stays visible at any scale.
        Rect bounds = ToBitmap().Bounds(rect);
        bounds.width = std::max(bounds.width, 1.0f);
        bounds.height = std::max(bounds.height, 1.0f);
        // This way does not pass through `DrawBitmap`, so the opacity has to be applied here.
        Blitter(*target, clip, {}).Fill(PixelRect::Nearest(bounds), FadePixel(ToPixel(color), opacity));
        return;
    }

    // A turned rectangle is drawn as a picture of one colour. `DrawBitmap` applies the opacity, so
    // fading the block too would count it twice.
    Bitmap block(RasterSize(PixelsOf(rect)));
    block.Clear(ToPixel(color));
    DrawBitmap(block, rect, {});
}

void Painter::DrawSprite(const Sprite& sprite, const Rect& rect, const SpriteStyle& style) const {
    if (!sprite || style.shading.tint.a <= 0 || style.fillAmount <= 0 || !IsVisible(rect)) {
        return;
    }

    const Vector2 size = sprite.Size();
    // How many times the sprite fits each way. For 100 by 50 in 200 by 200 that is 2 and 4:
    // `Contain` takes 2 and draws 200 by 100, `Cover` takes 4 and draws 400 by 200, with the
    // excess clipped.
    const Vector2 room = rect.Size() / size;
    switch (style.fit) {
        case SpriteFit::Auto:
        case SpriteFit::Stretch:
            DrawFitted(sprite, rect, style);
            break;
        case SpriteFit::Contain:
            DrawFitted(sprite, Centred(rect, size * std::min(room.x, room.y)), style);
            break;
        case SpriteFit::Cover:
            Clipped(rect).DrawFitted(sprite, Centred(rect, size * std::max(room.x, room.y)), style);
            break;
        case SpriteFit::Tile:
            Clipped(rect).DrawTiled(sprite, rect, style);
            break;
    }
}

void Painter::DrawFitted(const Sprite& sprite, const Rect& rect, const SpriteStyle& style) const {
    const SpriteSource& source = *sprite.Source();
    // Asked before the record, so that a live source records its own drawing. `Replay` goes
    // straight to `DrawRaster`, which would draw it from a cached raster instead. Of the shading
    // only the tint's alpha reaches a live source.
    if (source.PaintLive(Faded(style.shading.tint.a), rect)) {
        return;
    }
    if (record) {
        record->Add(*this,
                    {.kind = DrawingRecord::Kind::SPRITE, .rect = rect, .sprite = sprite, .style = style},
                    source.Id(), rect);
        return;
    }
    DrawRaster(sprite, rect, style);
}

void Painter::DrawRaster(const Sprite& sprite, const Rect& rect, const SpriteStyle& style) const {
    const SpriteSource& source = *sprite.Source();
    const Vector2 pixels = PixelsOf(rect);
    // Only `Auto` slices; the other fits keep the borders as part of the picture. The test for a
    // positive scale also guards the division below.
    const bool isSliced =
        style.fit == SpriteFit::Auto && !sprite.Borders().IsEmpty() && style.borderScale > 0;
    // A rectangle 200 long with a border scale of 2 is sliced as if it were 100 long but at the
    // same pixel size, which makes its borders twice as thick.
    const RasterCache::Raster raster = isSliced
                                           ? SlicedRaster(source, rect.Size() / style.borderScale, pixels)
                                           : WholeRaster(source, RasterSize(pixels));

    // The cut is made from the finished raster on each drawing, so a moving fill does not add a
    // raster to the cache for every amount.
    if (style.fillAmount < 1) {
        DrawBitmap(BitmapEffects::PartlyFilled(*raster, style.fillMethod, style.fillAmount), rect,
                   style.shading);
    } else {
        DrawBitmap(*raster, rect, style.shading);
    }
}

void Painter::DrawTiled(const Sprite& sprite, const Rect& rect, const SpriteStyle& style) const {
    const Vector2 natural = sprite.Size() * style.borderScale;
    const Vector2 pixels = PixelsOf({0, 0, natural.x, natural.y});
    // Besides sparing countless tiny tiles, this stops a border scale of 0, whose step of 0 would
    // keep the loops running for ever.
    if (std::min(pixels.x, pixels.y) < SMALLEST_TILE_PIXELS) {
        return;
    }

    // Tiles are a whole number of pixels large, or their joins would show.
    const Vector2 step = natural * PixelSize::Holding(pixels).ToVector() / pixels;
    // A tile of 10 units that covers 12.4 pixels is widened to 13, a step of about 10.48 units.
    // The last tiles may reach past the rectangle, and the clip set by `DrawSprite` cuts them.
    for (float y = 0; y < rect.height; y += step.y) {
        for (float x = 0; x < rect.width; x += step.x) {
            // Each tile is a drawing of its own, so it is culled and recorded singly. `Stretch`
            // keeps it from being sliced or tiled again.
            DrawSprite(sprite, {rect.x + x, rect.y + y, step.x, step.y},
                       {.shading = style.shading, .fit = SpriteFit::Stretch});
        }
    }
}

void Painter::DrawText(const TextLayout& text, const Rect& rect, Color color) const {
    const TextBlock& block = text.Arrange(rect.Size());
    // Visibility goes by the ink, not by `rect`, as the two can differ.
    const Rect ink = Affine::Translation(rect.Min()).Bounds(block.ink);
    if (color.a <= 0 || !IsVisible(ink)) {
        return;
    }
    if (record) {
        // The command keeps a pointer to the text, which must therefore still be there when the
        // record is replayed.
        record->Add(*this, {.kind = DrawingRecord::Kind::TEXT, .rect = rect, .color = color, .text = &text},
                    block.id, ink);
        return;
    }

    const Vector2 pixels = PixelsOf(ink);
    // Under an uneven scale the larger one is used, so that the raster is shrunk one way rather
    // than enlarged the other.
    const float scale = std::max(pixels.x / ink.width, pixels.y / ink.height) * LimitingFactor(pixels);
    // The raster is made opaque and faded while drawing, so a text that fades in or out needs just
    // one.
    const Color opaque = color.WithAlpha(1);
    const RasterCache::Raster raster =
        RasterCache::Instance().Get({block.id, ToPixel(opaque)}, PixelSize::Holding(ink.Size() * scale),
                                    [&] { return block.Rasterize(scale, opaque); });
    Faded(color.a).DrawBitmap(*raster, ink, {});
}

void Painter::DrawBitmap(const Bitmap& bitmap, const Rect& rect, Shading shading) const {
    shading.tint.a *= opacity;
    const Blitter blitter(*target, clip, shading);

    const Affine toBitmap = ToBitmap();
    if (IsUpright(toBitmap, rect)) {
        const PixelRect area = PixelRect::Nearest(toBitmap.Bounds(rect));
        const bool isMirrored = toBitmap.xAxis.x < 0;
        // A raster of just the right size is copied pixel for pixel at the nearest whole position,
        // which keeps it sharp.
        if (bitmap.Size() == PixelSize::Holding(PixelsOf(rect))) {
            blitter.Copy(bitmap, area.left, area.top, isMirrored);
            return;
        }
        // A mirrored picture of another size goes on to the warp, since the stretch is given no
        // mirroring.
        if (!isMirrored) {
            blitter.Stretch(bitmap, bitmap.Bounds(), area);
            return;
        }
    }

    const Vector2 size = bitmap.Size().ToVector();
    // Bitmap rows run down from the top left corner, so the origin goes to the top of `rect` and y
    // is scaled by a negative amount.
    blitter.Warp(bitmap, toBitmap * Affine::Translation({rect.x, rect.y + rect.height}) *
                             Affine::Scaling({rect.width / size.x, -rect.height / size.y}));
}

Vector2 Painter::PixelsOf(const Rect& rect) const {
    // Measures along the axes, so turning changes nothing: 2 by 1 units at a scale of 100 come to
    // 200 by 100 pixels at any angle.
    return {rect.width * transform.xAxis.Magnitude(), rect.height * transform.yAxis.Magnitude()};
}

Affine Painter::ToBitmap() const {
    // Turns y over: in a bitmap 960 high, y 0 goes to 960 and y 960 to 0.
    return Affine{.yAxis = {0, -1}, .origin = {0, static_cast<float>(height)}} * transform;
}

// A wrong "no" costs only time, as the covered commands are kept and painted over. A wrong "yes"
// would lose visible drawings, so all the tests must hold.
bool DrawingRecord::HidesTheFrame(const Painter& painter, const Command& command) const {
    if (command.kind != Kind::FILL || command.color.a * painter.opacity < 1) {
        return false;
    }
    const Affine toBitmap = painter.ToBitmap();
    const Rect bounds = toBitmap.Bounds(command.rect);
    const PixelRect& clip = painter.clip;
    const bool isUnclipped =
        clip.left <= 0 && clip.top <= 0 && clip.right >= size.width && clip.bottom >= size.height;
    return isUnclipped && IsUpright(toBitmap, command.rect) && bounds.x <= 0 && bounds.y <= 0 &&
           bounds.x + bounds.width >= static_cast<float>(size.width) &&
           bounds.y + bounds.height >= static_cast<float>(size.height);
}

void DrawingRecord::Add(const Painter& painter, Command command, uint64_t content, const Rect& drawn) {
    // An opaque fill over the whole frame hides all that came before it: the sleep screen over the fight.
    if (HidesTheFrame(painter, command)) {
        // Both are reset together, so frames that are alike from the covering fill onwards get the
        // same fingerprint, whatever lay beneath.
        commands.clear();
        fingerprint = 0;
    }
    command.transform = painter.transform;
    command.clip = painter.clip;
    command.opacity = painter.opacity;
    // `content` stands for what the other fields do not tell: the id of the sprite's source or of
    // the text block, and 0 for a fill.
    command.mark.hash =
        (Hasher(0) << static_cast<int>(command.kind) << command.transform << command.clip << command.opacity
                   << command.rect << command.color << command.style << content)
            .Value();
    // A pixel more on each side, for rounding, hairlines and smoothed edges.
    PixelRect reach = PixelRect::Nearest(painter.ToBitmap().Bounds(drawn));
    reach = {reach.left - 1, reach.top - 1, reach.right + 1, reach.bottom + 1};
    command.mark.reach = reach.Intersection(painter.clip);
    // Chained on the sum so far, so the order of the commands counts as well. The mark must be
    // complete by now, because the command is moved away next.
    fingerprint = (Hasher(fingerprint) << command.mark.hash).Value();
    commands.push_back(std::move(command));
}

std::vector<DrawingRecord::Mark> DrawingRecord::Marks() const {
    std::vector<Mark> marks;
    marks.reserve(commands.size());
    for (const Command& command : commands) {
        marks.push_back(command.mark);
    }
    return marks;
}

// Repaints one area in the recorded order and leaves the pixels outside it alone. It does not
// clear the area first.
void DrawingRecord::Replay(Bitmap& target, const PixelRect& area) const {
    Painter painter(target);
    for (const Command& command : commands) {
        if (command.mark.reach.Intersection(area).IsEmpty()) {
            continue;
        }
        // The state is overwritten for each command, not combined, because each holds the final
        // values from the time of recording.
        painter.transform = command.transform;
        painter.clip = command.clip.Intersection(area);
        painter.opacity = command.opacity;
        switch (command.kind) {
            case Kind::FILL:
                painter.FillRect(command.rect, command.color);
                break;
            case Kind::SPRITE:
                // The fit was already worked out into `rect` when this was recorded; `DrawSprite`
                // would apply it a second time.
                painter.DrawRaster(command.sprite, command.rect, command.style);
                break;
            case Kind::TEXT:
                painter.DrawText(*command.text, command.rect, command.color);
                break;
        }
    }
}

}  // namespace ember
