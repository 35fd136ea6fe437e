#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/graphics/TextStyle.h"
#include "engine/graphics/text/FontFace.h"

namespace ember {

/// A glyph of a whole text. Lengths are in ems, so one shaping serves every font size.
struct Glyph {
    FontFace* face = nullptr;
    uint32_t id = 0;
    float advance = 0;
    Vector2 offset;
    char32_t codePoint = 0;
    size_t byteOffset = 0;
    std::optional<Color> color;

    bool IsLineEnd() const { return codePoint == '\n'; }
    /// White space at which a line may break, and which may hang past its end.
    bool IsSpace() const;
};

/// Turns a text into glyphs. Of the style it reads only the family, the weight and whether tags count.
std::vector<Glyph> ShapeText(std::string_view text, const TextStyle& style);

}  // namespace ember
