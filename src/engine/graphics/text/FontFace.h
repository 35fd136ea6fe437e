#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/graphics/Bitmap.h"

namespace ember {

/// A glyph as its face sets it. Lengths are in ems.
struct FaceGlyph {
    uint32_t id = 0;
    /// The position of its first character in the shaped text.
    size_t cluster = 0;
    float advance = 0;
    Vector2 offset;
};

/// A glyph drawn in one colour, and where its top left pixel lies from the pen, y down.
struct GlyphPicture {
    Bitmap bitmap;
    int left = 0;
    int top = 0;
};

/// One face of a font file. It measures in ems, free of any pixel grid, and draws at any size.
class FontFace {
public:
    /// Null when the file is missing or is no font.
    static std::unique_ptr<FontFace> Open(const std::string& path, int index);
    ~FontFace();

    bool Has(char32_t character) const;
    std::vector<FaceGlyph> Shape(std::u32string_view text) const;

    /// `shift` is how far the pen stands to the right of a whole pixel.
    GlyphPicture Draw(uint32_t glyph, float pixelsPerEm, float shift, Pixel color);

private:
    struct Handles;

    FontFace();

    std::unique_ptr<Handles> handles;
};

}  // namespace ember
