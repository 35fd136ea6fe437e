/*
 * Writes dates as text and reads them back. `ToString` and `TryParseExact` split a pattern into
 * the same tokens, then write or read one token at a time, while `TryParse` follows a fixed
 * grammar and uses a pattern just for HTTP dates. Both ways of reading collect a `DateParts`
 * through a `TimeScanner`, and `Assemble` alone decides at the end whether the parts make a date.
 * The throwing forms wrap the ones that return an optional.
 */
#include <ostream>

#include "engine/base/Clock.h"
#include "engine/base/DateTime.h"
#include "engine/base/Errors.h"
#include "engine/base/Strings.h"
#include "engine/base/TimePattern.h"

namespace ember {
namespace {

using detail::PatternToken;
using detail::TimeScanner;
using detail::ZeroPadded;

constexpr int SHORT_NAME_LENGTH = 3;
constexpr int YEAR_DIGITS = 4;
constexpr int HOURS_PER_HALF_DAY = 12;
// Serves writing and reading alike. GMT is quoted so that its M is not taken for a month.
constexpr std::string_view HTTP_PATTERN = "ddd, dd MMM yyyy HH:mm:ss 'GMT'";

constexpr std::string_view MONTH_NAMES[] = {
    "January", "February", "March",     "April",   "May",      "June",
    "July",    "August",   "September", "October", "November", "December",
};

// The names are case-sensitive: t is the short time and T the long one.
constexpr std::pair<std::string_view, std::string_view> STANDARD_PATTERNS[] = {
    {"", "MM/dd/yyyy HH:mm:ss"},
    {"G", "MM/dd/yyyy HH:mm:ss"},
    {"g", "MM/dd/yyyy HH:mm"},
    {"d", "MM/dd/yyyy"},
    {"t", "HH:mm"},
    {"T", "HH:mm:ss"},
    {"s", "yyyy-MM-ddTHH:mm:ss"},
    {"o", "yyyy-MM-ddTHH:mm:ss.fffffffK"},
    {"O", "yyyy-MM-ddTHH:mm:ss.fffffffK"},
    {"r", HTTP_PATTERN},
    {"R", HTTP_PATTERN},
};

// A standard name counts only when it is the entire pattern: "d" means MM/dd/yyyy, while "dd" is
// the day's number. The empty pattern finds the general form.
std::vector<PatternToken> TokensOf(std::string_view pattern) {
    constexpr std::string_view LETTERS = "yMdHhmsftK";
    for (const auto& [name, expansion] : STANDARD_PATTERNS) {
        if (name == pattern) {
            return detail::SplitPattern(expansion, LETTERS);
        }
    }
    return detail::SplitPattern(pattern, LETTERS);
}

// Asked of M and d alone, where three letters or more mean a name and fewer a number.
bool IsName(PatternToken token) {
    return token.width >= SHORT_NAME_LENGTH;
}

std::string NameText(std::string_view name, PatternToken token) {
    // Three letters give "Jan", four or more "January".
    return std::string(token.width == SHORT_NAME_LENGTH ? name.substr(0, SHORT_NAME_LENGTH) : name);
}

std::string ZoneText(DateTime time) {
    if (time.Kind() != DateTimeKind::Local) {
        return time.Kind() == DateTimeKind::Utc ? "Z" : "";
    }
    // `UtcOffsetAt` expects a UTC time, so the local one is converted first; otherwise the offset
    // could be wrong for some hours around a change of season. An unspecified time has no zone
    // text, so that reading it back leaves it unspecified.
    const TimeSpan offset = Clock::UtcOffsetAt(time.ToUniversalTime());
    return offset.ToString(offset < TimeSpan::Zero() ? "-hh:mm" : "+hh:mm");
}

std::string TokenText(DateTime time, PatternToken token) {
    const int width = token.width;
    // A token of width 0 stands for its own character. It becomes 0 here and falls to the default,
    // so a literal letter never acts as a field.
    switch (width > 0 ? token.character : 0) {
        case 'y':
            // One or two letters write the year within its century: 2026 becomes 26.
            return ZeroPadded(width <= 2 ? time.Year() % 100 : time.Year(), width);
        case 'M':
            return IsName(token) ? NameText(MONTH_NAMES[time.Month() - 1], token)
                                 : ZeroPadded(time.Month(), width);
        case 'd':
            return IsName(token) ? NameText(EnumName(time.DayOfWeek()), token)
                                 : ZeroPadded(time.Day(), width);
        case 'H':
            return ZeroPadded(time.Hour(), width);
        case 'h':
            // Runs from 12 through 1 to 11. Hour 0 gives 11 % 12 + 1 = 12, and hour 13 gives 24 %
            // 12 + 1 = 1.
            return ZeroPadded((time.Hour() + HOURS_PER_HALF_DAY - 1) % HOURS_PER_HALF_DAY + 1, width);
        case 'm':
            return ZeroPadded(time.Minute(), width);
        case 's':
            return ZeroPadded(time.Second(), width);
        case 'f':
            return detail::FractionText(time.Ticks(), width);
        case 't':
            return time.Hour() < HOURS_PER_HALF_DAY ? "AM" : "PM";
        case 'K':
            return ZoneText(time);
        default:
            return {token.character};
    }
}

/// The parts of a date as they are read, before anything says that they make one.
struct DateParts {
    // A part that the pattern leaves out keeps its default, so "yyyy-MM" reads as the first of the
    // month at midnight.
    int year = 1;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
    // Added to the time above: the entire time of day from `TryParse`, or just the fraction of a
    // second from a pattern.
    int64_t moreTicks = 0;
    DateTimeKind kind = DateTimeKind::Unspecified;
    // Set for a numeric zone only. The kind then stays unspecified, since `Assemble` turns the
    // result into local time.
    std::optional<TimeSpan> offset;
};

std::optional<DateTime> Assemble(const DateParts& parts, const TimeScanner& scanner) {
    if (!scanner.IsComplete()) {
        return std::nullopt;
    }
    // The constructors refuse parts such as 30 February by throwing; here that only means that the
    // text is no date.
    try {
        const DateTime start(parts.year, parts.month, parts.day, parts.hour, parts.minute, parts.second,
                             parts.kind);
        const DateTime time = start.AddTicks(parts.moreTicks);
        if (!parts.offset) {
            return time;
        }
        // The first and last dates, written in a zone, lie just outside the range in UTC.
        const int64_t utcTicks = time.Ticks() - parts.offset->Ticks();
        // With an offset of +02:00, 12:00 becomes 10:00 UTC. The clamped time has no kind, and
        // `ToLocalTime` takes such a time as UTC.
        return DateTime(std::clamp<int64_t>(utcTicks, 0, DateTime::MaxValue().Ticks())).ToLocalTime();
    } catch (const ArgumentError&) {
        return std::nullopt;
    }
}

void ScanDate(TimeScanner& scanner, DateParts& parts) {
    const auto next = [&](int fewestDigits, int mostDigits) {
        // The first separator that fits ends the chain, so exactly one is taken. Each is checked
        // by itself, so a date may mix them.
        scanner.Require(scanner.Skip("-") || scanner.Skip("/") || scanner.Skip("."));
        return scanner.Number(fewestDigits, mostDigits);
    };

    // Four leading digits mean that the year comes first, as in 2026-1-5. Otherwise the month
    // does, so 3/4/2026 is 4 March.
    if (scanner.DigitCount() == YEAR_DIGITS) {
        parts.year = scanner.Number(YEAR_DIGITS, YEAR_DIGITS);
        parts.month = next(1, 2);
        parts.day = next(1, 2);
    } else {
        parts.month = scanner.Number(1, 2);
        parts.day = next(1, 2);
        parts.year = next(YEAR_DIGITS, YEAR_DIGITS);
    }
}

// Leaves the parts alone when no zone follows, which is how a time stays unspecified.
void ScanZone(TimeScanner& scanner, DateParts& parts) {
    if (scanner.Skip("Z")) {
        parts.kind = DateTimeKind::Utc;
        return;
    }

    const bool isBehind = scanner.Skip("-");
    if (isBehind || scanner.Skip("+")) {
        const int hours = scanner.Number(2, 2);
        scanner.Skip(":");
        // The colon and the minutes are both optional, so +02, +0200 and +02:00 are all accepted.
        const TimeSpan offset(hours, scanner.Number(0, 2), 0);
        // An offset has to stay under a full day: +24:00 is refused.
        scanner.Require(offset.Days() == 0);
        parts.offset = isBehind ? -offset : offset;
    }
}

int ScanMonthName(TimeScanner& scanner, PatternToken token) {
    for (int month = 1; month <= std::ssize(MONTH_NAMES); ++month) {
        if (scanner.Skip(NameText(MONTH_NAMES[month - 1], token))) {
            return month;
        }
    }
    // No month has this number, so `Assemble` will fail to build a date and give no value.
    return 0;
}

void SkipDayName(TimeScanner& scanner, PatternToken token) {
    const auto skipName = [&](DayOfWeek day) { return scanner.Skip(NameText(EnumName(day), token)); };
    // The search stops at the first name that fits, so just one is skipped. Which day it was is
    // not kept, nor compared with the date.
    scanner.Require(std::ranges::any_of(EnumValues<DayOfWeek>(), skipName));
}

void ScanToken(TimeScanner& scanner, PatternToken token, DateParts& parts) {
    switch (token.width > 0 ? token.character : 0) {
        case 'y':
            // Needs four digits whatever the width of the token, so no century has to be guessed.
            parts.year = scanner.Number(YEAR_DIGITS, YEAR_DIGITS);
            break;
        case 'M':
            // The width is the fewest digits allowed: M reads 1 or 12, while MM needs two digits.
            parts.month = IsName(token) ? ScanMonthName(scanner, token) : scanner.Number(token.width, 2);
            break;
        case 'd':
            if (IsName(token)) {
                SkipDayName(scanner, token);
            } else {
                parts.day = scanner.Number(token.width, 2);
            }
            break;
        case 'H':
            parts.hour = scanner.Number(token.width, 2);
            break;
        case 'm':
            parts.minute = scanner.Number(token.width, 2);
            break;
        case 's':
            parts.second = scanner.Number(token.width, 2);
            break;
        case 'f':
            parts.moreTicks = scanner.Fraction();
            break;
        case 'K':
            ScanZone(scanner, parts);
            break;
        default:
            scanner.Expect({&token.character, 1});
    }
}

bool IsDateToken(PatternToken token) {
    return token.width > 0 && Contains("yMd", {&token.character, 1});
}

DateParts Today() {
    const DateTime now = Clock::Now();
    // The time fields keep their defaults, so a pattern such as HH gives that hour of today with
    // zero minutes.
    return {now.Year(), now.Month(), now.Day()};
}

}  // namespace

DateTime DateTime::Parse(std::string_view text) {
    if (const auto time = TryParse(text)) {
        return *time;
    }
    throw ParseError(text, "a date");
}

std::optional<DateTime> DateTime::TryParse(std::string_view text) {
    text = TrimView(text);
    if (text.ends_with("GMT")) {
        const auto time = TryParseExact(text, HTTP_PATTERN);
        // The pattern reads GMT as plain letters and sets no kind. Marking the result as UTC
        // leaves its ticks alone.
        return time ? std::optional(time->WithKind(DateTimeKind::Utc)) : std::nullopt;
    }

    TimeScanner scanner(text);
    DateParts parts;
    ScanDate(scanner, parts);
    // Without a T or a space the date stands alone and means midnight.
    if (scanner.Skip("T") || scanner.Skip(" ")) {
        parts.moreTicks = scanner.TimeOfDay();
        ScanZone(scanner, parts);
    }
    return Assemble(parts, scanner);
}

DateTime DateTime::ParseExact(std::string_view text, std::string_view pattern) {
    if (const auto time = TryParseExact(text, pattern)) {
        return *time;
    }
    throw ParseError(text, "a date of the form " + std::string(pattern));
}

std::optional<DateTime> DateTime::TryParseExact(std::string_view text, std::string_view pattern) {
    const std::vector<PatternToken> tokens = TokensOf(pattern);
    TimeScanner scanner(text);
    // One date token is enough to rule today out: "yyyy" alone gives 1 January of that year.
    DateParts parts = std::ranges::any_of(tokens, IsDateToken) ? DateParts() : Today();
    for (const PatternToken token : tokens) {
        ScanToken(scanner, token, parts);
    }
    return Assemble(parts, scanner);
}

std::string DateTime::ToString(std::string_view pattern) const {
    std::string text;
    for (const PatternToken token : TokensOf(pattern)) {
        text += TokenText(*this, token);
    }
    return text;
}

std::ostream& operator<<(std::ostream& stream, DateTime time) {
    // The round-trip form writes all seven digits of the fraction, down to a single tick, and
    // shows the zone.
    return stream << time.ToString("o");
}

}  // namespace ember
