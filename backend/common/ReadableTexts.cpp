#include "backend/common/ReadableTexts.h"

#include <algorithm>
#include <array>

#include "engine/base/Unicode.h"

namespace ember::backend::ReadableTexts {
namespace {

/// Vietnamese stacks two accents and the scripts of India and South-East Asia a few marks on a letter;
/// more is only drawn over the lines above and below.
constexpr int MAX_MARKS_ON_A_LETTER = 4;

/// The marks and embeddings that set the direction of the text around them.
constexpr std::array<char32_t, 12> DIRECTION_MARKS{0x061C, 0x200E, 0x200F, 0x202A, 0x202B, 0x202C,
                                                   0x202D, 0x202E, 0x2066, 0x2067, 0x2068, 0x2069};
constexpr char32_t LINE_SEPARATOR = 0x2028;
constexpr char32_t PARAGRAPH_SEPARATOR = 0x2029;

enum class Breaks {
    Spaces,
    Kept,
};

bool IsDirectionMark(char32_t codePoint) {
    return std::ranges::find(DIRECTION_MARKS, codePoint) != DIRECTION_MARKS.end();
}

bool IsLineBreak(char32_t codePoint) {
    return codePoint == '\n' || codePoint == '\r' || codePoint == LINE_SEPARATOR ||
           codePoint == PARAGRAPH_SEPARATOR;
}

std::string Readable(std::string_view text, Breaks breaks) {
    std::string kept;
    kept.reserve(text.size());
    int marks = 0;
    char32_t previous = 0;
    for (size_t position = 0; position < text.size();) {
        const char32_t codePoint = NextCodePoint(text, position);
        const bool isMark = IsMark(codePoint);
        marks = isMark ? marks + 1 : 0;
        const bool isSecondHalfOfBreak = previous == '\r' && codePoint == '\n';
        previous = codePoint;
        if (IsLineBreak(codePoint)) {
            if (!isSecondHalfOfBreak) {
                kept += breaks == Breaks::Kept ? '\n' : ' ';
            }
        } else if (codePoint == '\t') {
            kept += ' ';
        } else if (!IsControl(codePoint) && !IsDirectionMark(codePoint) &&
                   !(isMark && marks > MAX_MARKS_ON_A_LETTER)) {
            AppendCodePoint(kept, codePoint);
        }
    }
    return kept;
}

}  // namespace

std::string OneLine(std::string_view text) {
    return Readable(text, Breaks::Spaces);
}

std::string Lines(std::string_view text) {
    return Readable(text, Breaks::Kept);
}

}  // namespace ember::backend::ReadableTexts
