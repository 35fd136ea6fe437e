/*
 * Splits shaped glyphs into lines greedily: BreakLines calls NextLine from where the last line
 * ended until the glyphs run out. NextLine fills one line and falls back to its last possible
 * break when the next glyph does not fit. Each line takes at least one glyph as long as some are
 * left, which is what ends the loop.
 */
#include "engine/graphics/text/LineBreaking.h"

#include "engine/base/Unicode.h"

namespace ember {
namespace {

constexpr std::u32string_view NEVER_STARTS_LINE =
    U"!%),.:;?]}’”…‥、。，．・：；？！％）］｝〕〉》」』】〜～ー々ゝゞヽヾ"
    U"ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ";
constexpr std::u32string_view NEVER_ENDS_LINE = U"([{‘“（［｛〔〈《「『【";
constexpr std::u32string_view BREAKS_BEFORE_LETTER = U"-–—/";

/// The blocks of the scripts that are written without spaces: Han, kana and their punctuation.
constexpr std::pair<char32_t, char32_t> UNSPACED_BLOCKS[] = {
    {0x2E80, 0x312F}, {0x3190, 0x9FFF}, {0xF900, 0xFAFF}, {0xFF00, 0xFF9F}, {0x20000, 0x3FFFF},
};

/// A text must fit a box of its own measured width, whatever the rounding on the way.
constexpr float WIDTH_TOLERANCE = 0.002f;

bool IsIn(std::u32string_view set, char32_t codePoint) {
    return set.find(codePoint) != std::u32string_view::npos;
}

bool IsUnspaced(char32_t codePoint) {
    return std::ranges::any_of(
        UNSPACED_BLOCKS, [=](auto block) { return codePoint >= block.first && codePoint <= block.second; });
}

bool CanBreakBetween(const Glyph& before, const Glyph& after) {
    return before.IsSpace() || MayBreakBetween(before.codePoint, after.codePoint);
}

// With a width of 3 and "ab cd" at 1 em each, the break before c is noted as end 3, width 2. Then
// c brings the pen to 4, so that noted line is returned.
TextLine NextLine(std::span<const Glyph> glyphs, size_t begin, float maxWidth) {
    TextLine line{begin, begin};
    std::optional<TextLine> lastBreak;
    float pen = 0;

    for (; line.end < glyphs.size(); ++line.end) {
        const Glyph& glyph = glyphs[line.end];
        if (glyph.IsLineEnd()) {
            ++line.end;
            break;
        }

        pen += glyph.advance;
        if (glyph.IsSpace()) {
            continue;
        }

        const bool hasInk = line.width > 0;
        if (hasInk && CanBreakBetween(glyphs[line.end - 1], glyph)) {
            lastBreak = line;
        }
        // Without ink nothing is split off, so a glyph wider than the line still gets one of its
        // own. Glyphs without an advance, such as combining marks, stay with their letter.
        if (hasInk && glyph.advance > 0 && pen > maxWidth + WIDTH_TOLERANCE) {
            line.splitsWord = true;
            return lastBreak.value_or(line);
        }
        line.width = pen;
    }
    return line;
}

}  // namespace

bool MayBreakBetween(char32_t before, char32_t after) {
    if (IsUnspaced(before) || IsUnspaced(after)) {
        return !IsIn(NEVER_STARTS_LINE, after) && !IsIn(NEVER_ENDS_LINE, before);
    }
    return IsIn(BREAKS_BEFORE_LETTER, before) && IsLetter(after);
}

std::vector<TextLine> BreakLines(std::span<const Glyph> glyphs, float maxWidthInEms) {
    std::vector<TextLine> lines{NextLine(glyphs, 0, maxWidthInEms)};
    while (lines.back().end < glyphs.size()) {
        lines.push_back(NextLine(glyphs, lines.back().end, maxWidthInEms));
    }

    // A text that ends in a line break has one more, empty line after it, which the loop above
    // does not reach.
    if (!glyphs.empty() && glyphs.back().IsLineEnd()) {
        lines.push_back({glyphs.size(), glyphs.size()});
    }
    return lines;
}

}  // namespace ember
