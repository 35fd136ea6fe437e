/*
 * Decodes, measures, cuts and classifies UTF-8 text. Reading goes through `NextCodePoint`, which
 * steps over a bad byte as U+FFFD, and code points are written by `AppendCodePoint`, which puts
 * that same character for a value UTF-8 cannot hold. Lengths in UTF-16 are counted without
 * converting, while slicing and hashing work on converted units. Character classes and case
 * mapping come from utf8proc.
 */
#include "engine/base/Unicode.h"

#include <utf8proc.h>

#include "engine/base/Errors.h"

namespace ember {
namespace {

constexpr char32_t FIRST_NON_ASCII = 0x80;
constexpr char32_t NEXT_LINE = 0x85;
constexpr char32_t FIRST_PAIRED = 0x10000;
constexpr char16_t FIRST_HIGH_SURROGATE = 0xD800;
constexpr char16_t FIRST_LOW_SURROGATE = 0xDC00;
constexpr int SURROGATE_BITS = 10;
constexpr char32_t SURROGATE_MASK = (1 << SURROGATE_BITS) - 1;

// `Utf16Hash` depends on these exact values, so changing one changes the hashes.
constexpr int HASH_SEED = 5381;
constexpr int HASH_MULTIPLIER = 33;
constexpr int ODD_HASH_WEIGHT = 1566083941;

// Clearing the low ten bits leaves the start of the surrogate's block: 0xD83D becomes 0xD800, so
// it is a high half.
bool IsSurrogate(char16_t unit, char16_t first) {
    return (unit & ~SURROGATE_MASK) == first;
}

int Utf16Width(char32_t codePoint) {
    return codePoint < FIRST_PAIRED ? 1 : 2;
}

// A range works because utf8proc numbers related categories in a row, such as Lu, Ll, Lt, Lm and
// Lo for letters.
bool IsInCategories(char32_t codePoint, utf8proc_category_t first, utf8proc_category_t last) {
    const utf8proc_category_t category = utf8proc_category(static_cast<int32_t>(codePoint));
    return category >= first && category <= last;
}

std::string MapCodePoints(std::string_view text, int32_t (*map)(int32_t)) {
    std::string mapped;
    for (size_t position = 0; position < text.size();) {
        AppendCodePoint(mapped, map(static_cast<int32_t>(NextCodePoint(text, position))));
    }
    return mapped;
}

}  // namespace

char32_t NextCodePoint(std::string_view text, size_t& position) {
    const auto* bytes = reinterpret_cast<const uint8_t*>(text.data() + position);
    if (*bytes < FIRST_NON_ASCII) {
        ++position;
        return *bytes;
    }

    int32_t codePoint = 0;
    const auto length = utf8proc_iterate(bytes, std::ssize(text.substr(position)), &codePoint);
    // A failed decode still moves one byte; otherwise the loops that call this would never end.
    position += length > 0 ? length : 1;
    return length > 0 ? codePoint : REPLACEMENT_CHARACTER;
}

// Half a surrogate pair and anything above U+10FFFF become U+FFFD. `FromUtf16` relies on this for
// halves without a partner.
void AppendCodePoint(std::string& text, char32_t codePoint) {
    const auto wanted = static_cast<int32_t>(codePoint);
    uint8_t bytes[4];
    const auto length =
        utf8proc_encode_char(utf8proc_codepoint_valid(wanted) ? wanted : REPLACEMENT_CHARACTER, bytes);
    text.append(bytes, bytes + length);
}

bool IsValidUtf8(std::string_view text) {
    for (size_t position = 0; position < text.size();) {
        const size_t start = position;
        // A real U+FFFD takes three bytes in UTF-8, so one that moved the position by a single
        // byte stands for a bad byte.
        if (NextCodePoint(text, position) == REPLACEMENT_CHARACTER && position == start + 1) {
            return false;
        }
    }
    return true;
}

std::u32string ToCodePoints(std::string_view text) {
    std::u32string codePoints;
    for (size_t position = 0; position < text.size();) {
        codePoints += NextCodePoint(text, position);
    }
    return codePoints;
}

std::string FromCodePoints(std::u32string_view codePoints) {
    std::string text;
    for (const char32_t codePoint : codePoints) {
        AppendCodePoint(text, codePoint);
    }
    return text;
}

std::u16string ToUtf16(std::string_view text) {
    std::u16string units;
    for (const char32_t codePoint : ToCodePoints(text)) {
        if (codePoint < FIRST_PAIRED) {
            units += static_cast<char16_t>(codePoint);
        } else {
            // U+1F600 leaves an offset of 0xF600: the upper bits, 0x3D, give 0xD83D and the lower
            // ten, 0x200, give 0xDE00.
            const char32_t offset = codePoint - FIRST_PAIRED;
            units += static_cast<char16_t>(FIRST_HIGH_SURROGATE + (offset >> SURROGATE_BITS));
            units += static_cast<char16_t>(FIRST_LOW_SURROGATE + (offset & SURROGATE_MASK));
        }
    }
    return units;
}

std::string FromUtf16(std::u16string_view units) {
    std::string text;
    for (size_t i = 0; i < units.size(); ++i) {
        char32_t codePoint = units[i];
        // Only a high half directly followed by a low one is joined, and `++i` then consumes the
        // second unit.
        if (IsSurrogate(units[i], FIRST_HIGH_SURROGATE) && i + 1 < units.size() &&
            IsSurrogate(units[i + 1], FIRST_LOW_SURROGATE)) {
            const char32_t high = (codePoint & SURROGATE_MASK) << SURROGATE_BITS;
            codePoint = FIRST_PAIRED + high + (units[++i] & SURROGATE_MASK);
        }
        AppendCodePoint(text, codePoint);
    }
    return text;
}

int Utf16Length(std::string_view text) {
    int length = 0;
    for (size_t position = 0; position < text.size();) {
        length += Utf16Width(NextCodePoint(text, position));
    }
    return length;
}

std::string Utf16Substring(std::string_view text, int start, int length) {
    const std::u16string units = ToUtf16(text);
    // Added in 64 bits, because start plus length could overflow an int before the range is
    // checked.
    const int64_t end = int64_t{start} + length;
    if (start < 0 || length < 0 || end > std::ssize(units)) {
        throw IndexOutOfRangeError(start < 0 ? start : end, units.size());
    }
    // A cut through a surrogate pair leaves half of it, which comes back as U+FFFD.
    return FromUtf16(units.substr(start, length));
}

std::string Utf16Substring(std::string_view text, int start) {
    // A start past the end makes the length negative, which throws; a start exactly at the end
    // gives an empty text.
    return Utf16Substring(text, start, Utf16Length(text) - start);
}

std::string Utf16Truncate(std::string_view text, int maxLength) {
    int length = 0;
    for (size_t position = 0; position < text.size();) {
        const size_t start = position;
        length += Utf16Width(NextCodePoint(text, position));
        if (length > maxLength) {
            // The cut falls before the code point that went over the limit: the letter a and
            // U+1F600 take 3 units, so a limit of 2 keeps only the a.
            return std::string(text.substr(0, start));
        }
    }
    return std::string(text);
}

std::string Utf16Shortened(std::string_view text, int maxLength) {
    constexpr std::string_view ELLIPSIS = "\u2026";
    if (Utf16Length(text) <= maxLength) {
        return std::string(text);
    }
    // The ellipsis comes on top of the limit: abcdef shortened to 3 has 4 units.
    return Utf16Truncate(text, maxLength) + std::string(ELLIPSIS);
}

int Utf16Hash(std::string_view text) {
    int even = HASH_SEED;
    int odd = HASH_SEED;
    const std::u16string units = ToUtf16(text);
    for (size_t i = 0; i < units.size(); ++i) {
        int& hash = i % 2 == 0 ? even : odd;
        hash = (hash * HASH_MULTIPLIER) ^ units[i];
    }
    return even + odd * ODD_HASH_WEIGHT;
}

bool IsLetter(char32_t codePoint) {
    return IsInCategories(codePoint, UTF8PROC_CATEGORY_LU, UTF8PROC_CATEGORY_LO);
}

// Nd alone, so a Roman numeral sign or a superscript two is no digit.
bool IsDigit(char32_t codePoint) {
    return IsInCategories(codePoint, UTF8PROC_CATEGORY_ND, UTF8PROC_CATEGORY_ND);
}

bool IsLetterOrDigit(char32_t codePoint) {
    return IsLetter(codePoint) || IsDigit(codePoint);
}

bool IsMark(char32_t codePoint) {
    return IsInCategories(codePoint, UTF8PROC_CATEGORY_MN, UTF8PROC_CATEGORY_ME);
}

bool IsWhiteSpace(char32_t codePoint) {
    // Unicode classes tab to carriage return and U+0085 as control characters, so the separator
    // categories alone would miss them.
    return (codePoint >= '\t' && codePoint <= '\r') || codePoint == NEXT_LINE ||
           IsInCategories(codePoint, UTF8PROC_CATEGORY_ZS, UTF8PROC_CATEGORY_ZP);
}

bool IsControl(char32_t codePoint) {
    return IsInCategories(codePoint, UTF8PROC_CATEGORY_CC, UTF8PROC_CATEGORY_CC);
}

bool IsFormat(char32_t codePoint) {
    return IsInCategories(codePoint, UTF8PROC_CATEGORY_CF, UTF8PROC_CATEGORY_CF);
}

std::string ToLower(std::string_view text) {
    return MapCodePoints(text, utf8proc_tolower);
}

std::string ToUpper(std::string_view text) {
    return MapCodePoints(text, utf8proc_toupper);
}

}  // namespace ember
