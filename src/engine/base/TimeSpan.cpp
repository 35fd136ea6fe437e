/*
 * Turns spans into text and back. Writing falls back on a default pattern when none is given,
 * splits it into tokens and renders them one by one; reading runs a `TimeScanner` over the trimmed
 * text and applies the sign last.
 */
#include "engine/base/TimeSpan.h"

#include <ostream>

#include "engine/base/Errors.h"
#include "engine/base/Strings.h"
#include "engine/base/TimePattern.h"

namespace ember {
namespace {

constexpr int MOST_DAY_DIGITS = 8;

// Each part carries the sign of the span, so it is dropped here; `DefaultPattern` supplies the
// minus as a plain character.
std::string TokenText(TimeSpan span, detail::PatternToken token) {
    if (token.width == 0) {
        return {token.character};
    }
    switch (token.character) {
        case 'd':
            return detail::ZeroPadded(std::abs(span.Days()), token.width);
        case 'h':
            return detail::ZeroPadded(std::abs(span.Hours()), token.width);
        case 'm':
            return detail::ZeroPadded(std::abs(span.Minutes()), token.width);
        case 's':
            return detail::ZeroPadded(std::abs(span.Seconds()), token.width);
        default:
            return detail::FractionText(span.Ticks(), token.width);
    }
}

std::string DefaultPattern(TimeSpan span) {
    std::string pattern = span.Ticks() < 0 ? "-" : "";
    pattern += span.Days() != 0 ? "d.hh:mm:ss" : "hh:mm:ss";
    pattern += span.Ticks() % TimeSpan::TICKS_PER_SECOND != 0 ? ".fffffff" : "";
    return pattern;
}

}  // namespace

TimeSpan TimeSpan::Parse(std::string_view text) {
    if (const auto span = TryParse(text)) {
        return *span;
    }
    throw ParseError(text, "a time span");
}

std::optional<TimeSpan> TimeSpan::TryParse(std::string_view text) {
    detail::TimeScanner scanner(TrimView(text));
    const bool isNegative = scanner.Skip("-");
    // A lone number means days. With a colon, days are present only if a point comes before it:
    // 1.02:03 has them, 02:03:04.5 does not.
    const size_t colon = text.find(':');
    const bool hasTime = colon != text.npos;
    const bool hasDays = !hasTime || text.find('.') < colon;

    const int days = hasDays ? scanner.Number(1, MOST_DAY_DIGITS) : 0;
    if (hasDays && hasTime) {
        scanner.Expect(".");
    }
    const TimeSpan span = TimeSpan(days, 0, 0, 0) + TimeSpan(hasTime ? scanner.TimeOfDay() : 0);

    if (!scanner.IsComplete() || days > MaxValue().Days() || span < Zero()) {
        return std::nullopt;
    }
    // The sign covers the whole text: -1.12:00 is minus 36 hours.
    return isNegative ? -span : span;
}

std::string TimeSpan::ToString(std::string_view pattern) const {
    std::string text;
    // The tokens hold copies of the characters, so the default pattern may be a temporary.
    for (const auto token :
         detail::SplitPattern(pattern.empty() ? DefaultPattern(*this) : pattern, "dhmsf")) {
        text += TokenText(*this, token);
    }
    return text;
}

// This is not constexpr, so a constant that overflows in `FromUnits` fails to compile.
void TimeSpan::ThrowOverflow() {
    throw OverflowError("The time span is too long");
}

std::ostream& operator<<(std::ostream& stream, TimeSpan span) {
    return stream << span.ToString();
}

}  // namespace ember
