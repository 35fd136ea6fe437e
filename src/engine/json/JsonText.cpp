/*
 * Checks raw JSON text without building values from it, and turns a byte offset into a place that
 * people can find. The functions keep no state, and FindBadCharacter returns the kind of position
 * that DescribePosition takes.
 */
#include "engine/json/JsonText.h"

#include <algorithm>

#include "engine/base/Format.h"
#include "engine/base/Unicode.h"

namespace ember::detail {

bool IsJsonNumber(std::string_view token) {
    const char* next = token.data();
    const char* const end = next + token.size();
    const auto skip = [&](char character) {
        const bool found = next != end && *next == character;
        next += found;
        return found;
    };
    const auto skipDigits = [&] {
        const char* const first = next;
        while (next != end && *next >= '0' && *next <= '9') {
            ++next;
        }
        return next != first;
    };

    skip('-');
    // A leading zero must stand alone: in 01 the 0 is taken, the 1 is left over, and the
    // comparison with the end fails.
    if ((!skip('0') && !skipDigits()) || (skip('.') && !skipDigits())) {
        return false;
    }
    if (skip('e') || skip('E')) {
        if (!skip('+')) {
            skip('-');
        }
        return skipDigits() && next == end;
    }
    return next == end;
}

size_t FindBadCharacter(std::string_view text) {
    std::optional<size_t> openQuote;
    bool isEscaped = false;
    for (size_t next = 0; next < text.size();) {
        const size_t position = next;
        const char32_t codePoint = NextCodePoint(text, next);
        if (!IsValidUtf8(text.substr(position, next - position)) || (openQuote && codePoint < ' ')) {
            return position;
        }
        if (codePoint == '"' && !isEscaped) {
            openQuote = openQuote ? std::nullopt : std::optional(position);
        }
        // A backslash that is itself escaped escapes nothing, so a quote after two backslashes
        // does end the string.
        isEscaped = codePoint == '\\' && !isEscaped;
    }
    // A quote still open marks where the endless string began. The size of the text means that
    // nothing bad was found.
    return openQuote.value_or(text.size());
}

std::string DescribePosition(std::string_view text, size_t position) {
    const std::string_view before = text.substr(0, position);
    const size_t lastBreak = before.rfind('\n');
    const std::string_view line = lastBreak == before.npos ? before : before.substr(lastBreak + 1);
    return Format("line {0}, column {1}", std::ranges::count(before, '\n') + 1,
                  ToCodePoints(line).size() + 1);
}

}  // namespace ember::detail
