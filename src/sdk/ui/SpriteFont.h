#pragma once

#include "engine/base/Enum.h"
#include "engine/graphics/Sprite.h"

namespace ember {
class Bindings;
}

namespace ember::vantel {

NAMED_ENUM(FontAnimation,
    Throw,
    Impact,
    ImpactUp,
);

/// The glyphs of floating numbers, and how those move. In a template, `glyphs="Atlas/glyph_"` takes the
/// sprites `glyph_0` to `glyph_9`, `glyph_A` to `glyph_Z` and `glyph_point`.
struct SpriteFont {
    float size = 1;
    /// The advance of a glyph, in its own widths.
    float spacing = 0;
    int baseSortingOrder = 1000;
    /// The digits, the capital letters, and the point.
    std::vector<Sprite> resources;
    FontAnimation animation = FontAnimation::Throw;

    /// Null for a character that has none.
    const Sprite* FindGlyph(char character) const;

    void Bind(Bindings& b);
};

}  // namespace ember::vantel
