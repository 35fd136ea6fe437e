#pragma once

#include <span>
#include <vector>

#include "engine/graphics/text/Shaping.h"

namespace ember {

/// A run of glyphs that make one line.
struct TextLine {
    size_t begin = 0;
    /// Past the spaces or the line break that end it.
    size_t end = 0;
    /// In ems, without those.
    float width = 0;
    /// It ends inside a word that is too long for any line.
    bool splitsWord = false;
};

/// Breaks Latin and Korean between words, and Japanese and Chinese between characters, but never before
/// closing punctuation or a small kana, nor after an opening bracket. There is always at least one line.
/// Whether a line may break between two characters that no space parts, by the rule above.
bool MayBreakBetween(char32_t before, char32_t after);

std::vector<TextLine> BreakLines(std::span<const Glyph> glyphs, float maxWidthInEms);

}  // namespace ember
