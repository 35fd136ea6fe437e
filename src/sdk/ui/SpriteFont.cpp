/*
 * Loads a font's sprites in the order of CHARACTERS and finds them by that same order. Binding
 * `glyphs` fills `resources`, and FindGlyph uses a character's position as its index.
 */
#include "sdk/ui/SpriteFont.h"

#include "engine/graphics/Sprites.h"
#include "engine/scene/Bindings.h"

namespace ember::vantel {

namespace {

// The order fixes the indices: A is at 10 and the point at 36.
constexpr std::string_view CHARACTERS = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ.";

std::vector<Sprite> LoadGlyphs(std::string_view prefix) {
    std::vector<Sprite> glyphs;
    for (const char character : CHARACTERS) {
        const std::string name = character == '.' ? "point" : std::string{character};
        glyphs.push_back(Sprites::Get(std::string(prefix) + name));
    }
    return glyphs;
}

}  // namespace

const Sprite* SpriteFont::FindGlyph(char character) const {
    // An unknown character gives npos, the largest size_t, which fails the bounds test, as
    // everything does while no glyphs are loaded.
    const size_t position = CHARACTERS.find(character);
    return position < resources.size() ? &resources[position] : nullptr;
}

void SpriteFont::Bind(Bindings& b) {
    b("size", size);
    b("spacing", spacing);
    b("baseSortingOrder", baseSortingOrder);
    b.Setter("glyphs", [this](std::string_view prefix) { resources = LoadGlyphs(prefix); });
    b.State(resources);
    b("animation", animation);
}

}  // namespace ember::vantel
