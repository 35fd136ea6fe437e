#include "backend/common/ReadableTexts.h"

#include "engine/base/Unicode.h"

namespace ember::backend::ReadableTexts {
namespace {

/// Vietnamese stacks two accents and the scripts of India and South-East Asia a few marks on a letter;
/// more is only drawn over the lines above and below.
constexpr int MAX_MARKS_ON_A_LETTER = 4;

constexpr char32_t LINE_SEPARATOR = 0x2028;
constexpr char32_t PARAGRAPH_SEPARATOR = 0x2029;
/// Format characters that scripts and emoji need to join or part their letters.
constexpr char32_t ZERO_WIDTH_NON_JOINER = 0x200C;
constexpr char32_t ZERO_WIDTH_JOINER = 0x200D;

enum class Breaks {
    Spaces,
    Kept,
};

bool IsLineBreak(char32_t codePoint) {
    return codePoint == '\n' || codePoint == '\r' || codePoint == LINE_SEPARATOR ||
           codePoint == PARAGRAPH_SEPARATOR;
}

/// Controls, and the format characters that draw nothing, among them the marks that turn the direction of
/// the text around them, invisible spaces and tags.
bool IsUnseen(char32_t codePoint) {
    if (IsLineBreak(codePoint) || codePoint == '\t') {
        return false;
    }
    const bool isJoiner = codePoint == ZERO_WIDTH_NON_JOINER || codePoint == ZERO_WIDTH_JOINER;
    return IsControl(codePoint) || (IsFormat(codePoint) && !isJoiner);
}

/// One pass, in which what is dropped neither counts as a letter nor ends one, so that the marks around it
/// count as one pile, and cleaning what it keeps again changes nothing.
std::string Readable(std::string_view text, Breaks breaks) {
    std::string kept;
    kept.reserve(text.size());
    int marks = 0;
    char32_t previous = 0;
    for (size_t position = 0; position < text.size();) {
        const char32_t codePoint = NextCodePoint(text, position);
        const bool isMark = IsMark(codePoint);
        if (IsUnseen(codePoint) || (isMark && marks == MAX_MARKS_ON_A_LETTER)) {
            continue;
        }
        marks = isMark ? marks + 1 : 0;
        const bool isSecondHalfOfBreak = previous == '\r' && codePoint == '\n';
        previous = codePoint;
        if (IsLineBreak(codePoint)) {
            if (!isSecondHalfOfBreak) {
                kept += breaks == Breaks::Kept ? '\n' : ' ';
            }
        } else if (codePoint == '\t') {
            kept += ' ';
        } else {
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
