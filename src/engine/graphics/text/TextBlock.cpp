/*
 * Fits glyphs into a box and paints them. The constructor breaks lines at the style's size and
 * shrinks until the text fits or the least size is reached, then fixes the ink rectangle.
 * Rasterize makes a bitmap of that rectangle, draws line after line and adds the outline last.
 * Layout has y up from the box's bottom, pixels have y down from the ink's top, and DrawLine
 * converts between the two.
 */
#include "engine/graphics/text/TextBlock.h"

#include "engine/graphics/RasterCache.h"
#include "engine/graphics/raster/BitmapEffects.h"
#include "engine/graphics/raster/Blitter.h"

namespace ember {
namespace {

// In ems. All faces share them, so a line keeps its place whatever scripts it mixes.
constexpr float LINE_HEIGHT = 1.25f;
constexpr float BASELINE_HEIGHT = 0.255f;
/// The blank above and below the letters, which may stick out of a box unnoticed.
constexpr float LEADING = 0.25f;
/// How far accents and tails reach out of their line.
constexpr float OVERHANG = 0.15f;

constexpr float SHRINK_STEP = 0.96f;
constexpr float FIT_TOLERANCE = 0.5f;

float ShareOf(TextAlign align) {
    return align == TextAlign::Left ? 0 : align == TextAlign::Center ? 0.5f : 1;
}

float ShareOf(TextVerticalAlign align) {
    return align == TextVerticalAlign::Bottom ? 0 : align == TextVerticalAlign::Middle ? 0.5f : 1;
}

}  // namespace

TextBlock::TextBlock(std::span<const Glyph> glyphs, const TextStyle& style, Vector2 box)
    : id(RasterCache::NewOwnerId()), glyphs(glyphs), style(style), box(box) {
    SetAt(style.size);
    // Ends because the size is clamped to the least one, at which NeedsShrinking is false: from 20
    // with a least size of 19 it goes to 19.2 and then 19.
    while (NeedsShrinking()) {
        SetAt(std::max(fontSize * SHRINK_STEP, style.minSize));
    }
    ink = FindInk();
}

void TextBlock::SetAt(float newFontSize) {
    fontSize = newFontSize;
    // Lines are measured in ems: a box 200 wide at size 20 holds 10.
    lines = BreakLines(glyphs, style.wrap ? box.x / fontSize : std::numeric_limits<float>::infinity());
    size = SizeOf(lines, style, fontSize);
}

bool TextBlock::NeedsShrinking() const {
    const bool canShrink = style.minSize > 0 && fontSize > style.minSize;
    return canShrink && (Overflows() || std::ranges::any_of(lines, &TextLine::splitsWord));
}

bool TextBlock::Overflows() const {
    // A text without width never overflows. In height the leading may stick out: one line at size
    // 20 is 25 high but counts as 20.
    return size.x > 0 &&
           (size.x > box.x + FIT_TOLERANCE || size.y - LEADING * fontSize > box.y + FIT_TOLERANCE);
}

float TextBlock::UnbrokenSize(std::span<const Glyph> glyphs, const TextStyle& style, float maxWidth) {
    const auto breaksAWord = [&](float fontSize) {
        const float widthInEms = style.wrap ? maxWidth / fontSize : std::numeric_limits<float>::infinity();
        return std::ranges::any_of(BreakLines(glyphs, widthInEms), &TextLine::splitsWord);
    };
    // The same steps as the shrinking of a box, so that a box of the measured size takes the same size.
    float fontSize = style.size;
    while (style.minSize > 0 && fontSize > style.minSize && breaksAWord(fontSize)) {
        fontSize = std::max(fontSize * SHRINK_STEP, style.minSize);
    }
    return fontSize;
}

Vector2 TextBlock::SizeOf(std::span<const TextLine> lines, const TextStyle& style, float fontSize) {
    // Needs at least one line, which BreakLines guarantees.
    const float widest = std::ranges::max(lines, {}, &TextLine::width).width;
    // The first line takes its full height and each further one adds the spacing: three lines at
    // spacing 1 make 3.75 em.
    const float height = LINE_HEIGHT * (1 + static_cast<float>(lines.size() - 1) * style.lineSpacing);
    return Vector2{widest, height} * fontSize;
}

Vector2 TextBlock::CornerOf(size_t lineIndex) const {
    const auto linesBelow = static_cast<float>(lines.size() - 1 - lineIndex);
    return {
        (box.x - lines[lineIndex].width * fontSize) * ShareOf(style.align),
        (box.y - size.y) * ShareOf(style.verticalAlign) +
            linesBelow * LINE_HEIGHT * style.lineSpacing * fontSize,
    };
}

Rect TextBlock::FindInk() const {
    if (size.x <= 0) {
        return {};
    }

    // Negative where a centred or right aligned text is larger than its box, so the ink may reach
    // outside.
    const Vector2 corner = (box - size) * Vector2{ShareOf(style.align), ShareOf(style.verticalAlign)};
    const Vector2 margin = Vector2::One() * (OVERHANG * fontSize + style.outlineWidth);
    return Rect::FromMinMax(corner - margin, corner + size + margin);
}

Bitmap TextBlock::Rasterize(float pixelsPerUnit, Color color) const {
    Bitmap bitmap(PixelSize::Holding(ink.Size() * pixelsPerUnit));
    for (size_t index = 0; index < lines.size(); ++index) {
        DrawLine(bitmap, index, pixelsPerUnit, color);
    }

    if (style.outlineWidth > 0) {
        BitmapEffects::AddOutline(bitmap, style.outlineColor, style.outlineWidth * pixelsPerUnit);
    }
    return bitmap;
}

void TextBlock::DrawLine(Bitmap& bitmap, size_t lineIndex, float pixelsPerUnit, Color color) const {
    const float pixelsPerEm = fontSize * pixelsPerUnit;
    const Vector2 corner = CornerOf(lineIndex);
    // Rows count down from the ink's top. At size 20, two pixels per unit and no outline, a single
    // line's bottom lies at row 56 and its baseline at 45.8.
    const float baseline = (ink.YMax() - corner.y) * pixelsPerUnit - BASELINE_HEIGHT * pixelsPerEm;
    float pen = (corner.x - ink.x) * pixelsPerUnit;

    const Blitter blitter(bitmap);
    const TextLine& line = lines[lineIndex];
    for (const Glyph& glyph : glyphs.subspan(line.begin, line.end - line.begin)) {
        const float x = pen + glyph.offset.x * pixelsPerEm;
        // The whole pixel places the bitmap and the rest goes into the glyph: 12.3 gives 12 and
        // 0.3, and -0.25 gives -1 and 0.75.
        const auto left = static_cast<int>(std::floor(x));
        const auto top = static_cast<int>(std::round(baseline - glyph.offset.y * pixelsPerEm));

        const GlyphPicture picture =
            glyph.face->Draw(glyph.id, pixelsPerEm, x - std::floor(x), ToPixel(glyph.color.value_or(color)));
        blitter.Copy(picture.bitmap, left + picture.left, top + picture.top);
        pen += glyph.advance * pixelsPerEm;
    }
}

}  // namespace ember
