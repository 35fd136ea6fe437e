/*
 * Turns a text into one flat list of glyphs: the markup is read into characters, these are cut
 * into runs that share a face, and each run is shaped on its own. The cluster of a shaped glyph
 * leads back to its character, from which it takes code point, byte offset and colour.
 */
#include "engine/graphics/text/Shaping.h"

#include "engine/base/Unicode.h"
#include "engine/graphics/Fonts.h"
#include "engine/graphics/text/Markup.h"

namespace ember {
namespace {

constexpr char32_t NO_BREAK_SPACE = 0xA0;
constexpr char32_t ZERO_WIDTH_SPACE = 0x200B;

/// Control characters have no glyph, so they are set as spaces.
char32_t Printable(char32_t codePoint) {
    return IsControl(codePoint) ? U' ' : codePoint;
}

void AppendRun(std::vector<Glyph>& glyphs, FontFace& face, std::span<const MarkedCharacter> run) {
    std::u32string text;
    for (const MarkedCharacter& character : run) {
        text += Printable(character.codePoint);
    }

    for (const FaceGlyph& glyph : face.Shape(text)) {
        // Each character adds exactly one code point to the text, so a cluster is also an index
        // into the run.
        const MarkedCharacter& first = run[glyph.cluster];
        // Keeps the code point as it was read, so a line break that was shaped as a space still
        // ends its line.
        glyphs.push_back(
            {&face, glyph.id, glyph.advance, glyph.offset, first.codePoint, first.byteOffset, first.color});
    }
}

}  // namespace

bool Glyph::IsSpace() const {
    return codePoint == ZERO_WIDTH_SPACE || (IsWhiteSpace(codePoint) && codePoint != NO_BREAK_SPACE);
}

std::vector<Glyph> ShapeText(std::string_view text, const TextStyle& style) {
    const auto faceOf = [&](const MarkedCharacter& character) {
        return &Fonts::FaceFor(Printable(character.codePoint), style.family, style.bold || character.bold);
    };
    const std::vector<MarkedCharacter> characters = ReadMarkup(text, style.richText);

    std::vector<Glyph> glyphs;
    for (auto start = characters.begin(); start != characters.end();) {
        FontFace* face = faceOf(*start);
        // Only a change of face ends a run; a change of colour does not.
        const auto end =
            std::find_if(start + 1, characters.end(), [&](const auto& next) { return faceOf(next) != face; });
        AppendRun(glyphs, *face, {start, end});
        start = end;
    }
    return glyphs;
}

}  // namespace ember
