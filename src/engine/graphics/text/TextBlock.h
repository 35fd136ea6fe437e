#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/graphics/text/LineBreaking.h"

namespace ember {

/// Glyphs set in a box. Lengths are in canvas units from the box's bottom left corner.
struct TextBlock {
    /// The glyphs must outlive the block.
    TextBlock(std::span<const Glyph> glyphs, const TextStyle& style, Vector2 box);

    /// The size that those lines take at that font size.
    static Vector2 SizeOf(std::span<const TextLine> lines, const TextStyle& style, float fontSize);
    /// The font size, no smaller than the style's least, at which no line of that width breaks a word: what a
    /// box of that width and of any height shrinks the text to.
    static float UnbrokenSize(std::span<const Glyph> glyphs, const TextStyle& style, float maxWidth);

    /// The bottom left corner of a line.
    Vector2 CornerOf(size_t lineIndex) const;
    /// A picture of `ink`.
    Bitmap Rasterize(float pixelsPerUnit, Color color) const;

    /// Its owner id in the raster cache.
    uint64_t id;
    std::span<const Glyph> glyphs;
    TextStyle style;
    Vector2 box;

    /// After shrinking to fit.
    float fontSize;
    std::vector<TextLine> lines;
    Vector2 size;
    /// Holds everything that is drawn, the outline included.
    Rect ink;

    bool Overflows() const;

private:
    void SetAt(float newFontSize);
    bool NeedsShrinking() const;
    Rect FindInk() const;
    void DrawLine(Bitmap& bitmap, size_t lineIndex, float pixelsPerUnit, Color color) const;
};

}  // namespace ember
