/*
 * Splits, joins, trims, pads, compares and replaces in UTF-8 text. Trimming white space goes by
 * code points, while searches and character sets go by bytes. The work is mostly done on views
 * into the caller's text, which stay valid only as long as that text does; functions that return
 * strings copy the result out.
 */
#include "engine/base/Strings.h"

#include <algorithm>

#include "engine/base/Unicode.h"

namespace ember {
namespace {

constexpr unsigned char FIRST_NON_ASCII = 0x80;

std::string_view WithoutLeadingSpace(std::string_view text) {
    size_t next = 0;
    while (!text.empty() && IsWhiteSpace(NextCodePoint(text, next))) {
        // `next` counts from the front of the view, so it goes back to 0 when the bytes it passed
        // are cut off.
        text.remove_prefix(std::exchange(next, 0));
    }
    return text;
}

std::string_view WithoutTrailingSpace(std::string_view text) {
    // A last byte in ASCII is a character of its own: when it is no space, no walk from the start is needed.
    if (!text.empty() && static_cast<unsigned char>(text.back()) < FIRST_NON_ASCII &&
        !IsWhiteSpace(text.back())) {
        return text;
    }
    // `end` moves to just past each character that is no space. For "a b " it becomes 1, then 3,
    // and stays there, which gives "a b". Text of nothing but spaces leaves it at 0.
    size_t end = 0;
    for (size_t next = 0; next < text.size();) {
        if (!IsWhiteSpace(NextCodePoint(text, next))) {
            end = next;
        }
    }
    return text.substr(0, end);
}

char LowerAscii(char letter) {
    // Bytes outside A to Z pass unchanged, so the parts of a multi-byte character are never
    // altered.
    return letter >= 'A' && letter <= 'Z' ? static_cast<char>(letter - 'A' + 'a') : letter;
}

std::string PaddingFor(std::string_view text, int width, char padding) {
    // Width is measured in UTF-16 units, not bytes: "é" padded to 3 gets two characters. Text that
    // is already wide enough gets none.
    return std::string(std::max(width - Utf16Length(text), 0), padding);
}

}  // namespace

std::vector<std::string> Split(std::string_view text, char separator, SplitOptions options) {
    return Split(text, std::string_view(&separator, 1), options);
}

std::vector<std::string> Split(std::string_view text, std::string_view separator, SplitOptions options) {
    const std::vector<std::string_view> pieces = SplitViews(text, separator, options);
    // Copies the pieces, so the result doesn't depend on the life of `text`.
    return {pieces.begin(), pieces.end()};
}

std::vector<std::string_view> SplitViews(std::string_view text, std::string_view separator,
                                         SplitOptions options) {
    std::vector<std::string_view> pieces;
    while (true) {
        // An empty separator would be found at 0 for ever without shortening the text, so it
        // yields the whole text as one piece.
        const size_t end = separator.empty() ? text.npos : text.find(separator);
        const std::string_view piece = text.substr(0, end);
        // With KeepEmpty, "a,,b" gives "a", "" and "b", and empty text gives one empty piece.
        // Otherwise empty pieces are dropped.
        if (!piece.empty() || options == SplitOptions::KeepEmpty) {
            pieces.push_back(piece);
        }
        if (end == text.npos) {
            return pieces;
        }
        text.remove_prefix(end + separator.size());
    }
}

std::vector<std::string> SplitLines(std::string_view text) {
    // The replaced text is a temporary that ends with this statement, so the pieces must be
    // copies, as Split makes them. A lone \r stays in its line.
    std::vector<std::string> lines = Split(Replace(text, "\r\n", "\n"), '\n');
    // A final line break doesn't start another line: "a\r\nb\n" gives "a" and "b".
    if (lines.back().empty()) {
        lines.pop_back();
    }
    return lines;
}

std::string Join(std::string_view separator, const std::vector<std::string>& pieces) {
    std::string joined;
    for (const std::string& piece : pieces) {
        // Addresses are compared, not contents, so a later piece equal to the first still gets its
        // separator.
        if (&piece != &pieces.front()) {
            joined += separator;
        }
        joined += piece;
    }
    return joined;
}

std::string Trim(std::string_view text) {
    return std::string(TrimView(text));
}

std::string TrimStart(std::string_view text) {
    return std::string(WithoutLeadingSpace(text));
}

std::string TrimEnd(std::string_view text) {
    return std::string(WithoutTrailingSpace(text));
}

std::string_view TrimView(std::string_view text) {
    return WithoutTrailingSpace(WithoutLeadingSpace(text));
}

std::string Trim(std::string_view text, std::string_view characters) {
    // `characters` is a set of single bytes in any order, not a prefix or suffix to match whole.
    return TrimEnd(TrimStart(text, characters), characters);
}

std::string TrimStart(std::string_view text, std::string_view characters) {
    // When every byte is in the set the search gives npos, and substr would throw on that; the
    // text size gives an empty result.
    return std::string(text.substr(std::min(text.find_first_not_of(characters), text.size())));
}

std::string TrimEnd(std::string_view text, std::string_view characters) {
    const size_t last = text.find_last_not_of(characters);
    return last == text.npos ? std::string() : std::string(text.substr(0, last + 1));
}

bool IsBlank(std::string_view text) {
    // Empty text counts as blank too.
    return WithoutLeadingSpace(text).empty();
}

bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != text.npos;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    // Letters outside ASCII must match byte for byte, so "É" and "é" differ.
    return std::ranges::equal(a, b, {}, LowerAscii, LowerAscii);
}

// Texts are replaced in by the thousand as they load, so this builds one string and no pieces.
std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
    // An empty `from` would be found at 0 for ever.
    if (from.empty()) {
        return std::string(text);
    }
    std::string replaced;
    replaced.reserve(text.size());
    for (size_t found = text.find(from); found != text.npos; found = text.find(from)) {
        replaced.append(text.substr(0, found)).append(to);
        // The search goes on after the part replaced and never looks at what was inserted: "aaa"
        // with "aa" replaced by "b" gives "ba". It also ends when `to` contains `from`.
        text.remove_prefix(found + from.size());
    }
    return replaced.append(text);
}

std::string PadLeft(std::string_view text, int width, char padding) {
    return PaddingFor(text, width, padding).append(text);
}

std::string PadRight(std::string_view text, int width, char padding) {
    return std::string(text) + PaddingFor(text, width, padding);
}

}  // namespace ember
