#pragma once

#include <functional>

#include "engine/base/Enum.h"
#include "engine/base/TimeSpan.h"

namespace ember {

enum class DateTimeKind {
    Unspecified,
    Utc,
    Local,
};

NAMED_ENUM(DayOfWeek,
    Sunday,
    Monday,
    Tuesday,
    Wednesday,
    Thursday,
    Friday,
    Saturday,
);

/// A date and time in ticks of 100 nanoseconds since the start of year 1, up to the end of year 9999.
/// Its kind matters only to conversions and texts: comparison and subtraction look at the ticks alone.
/// What would leave the range throws `ArgumentError`. The current time comes from `Clock`.
class DateTime {
public:
    constexpr DateTime() = default;
    explicit DateTime(int64_t ticks, DateTimeKind kind = {});
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
             DateTimeKind kind = {});

    static constexpr DateTime MinValue() { return {}; }
    static DateTime MaxValue();
    static DateTime UnixEpoch();
    static DateTime FromUnixSeconds(int64_t seconds);
    static DateTime FromUnixMilliseconds(int64_t milliseconds);

    static int DaysInMonth(int year, int month);

    /// Reads year-month-day with -, / or . and the general form MM/dd/yyyy, each with an optional time,
    /// and HTTP dates. Z or GMT gives a UTC time, an offset gives local time, and neither leaves it
    /// unspecified.
    static DateTime Parse(std::string_view text);
    static std::optional<DateTime> TryParse(std::string_view text);
    /// Reads just the given pattern of y, M, d, H, m, s and f. A pattern without a date means today.
    static DateTime ParseExact(std::string_view text, std::string_view pattern);
    static std::optional<DateTime> TryParseExact(std::string_view text, std::string_view pattern);

    constexpr int64_t Ticks() const { return ticks; }
    constexpr DateTimeKind Kind() const { return kind; }

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return TimeOfDay().Hours(); }
    int Minute() const { return TimeOfDay().Minutes(); }
    int Second() const { return TimeOfDay().Seconds(); }
    int Millisecond() const { return TimeOfDay().Milliseconds(); }
    ember::DayOfWeek DayOfWeek() const;
    /// From 1.
    int DayOfYear() const;
    /// The midnight that began this day.
    DateTime Date() const { return *this - TimeOfDay(); }
    TimeSpan TimeOfDay() const { return TimeSpan(ticks % TimeSpan::TICKS_PER_DAY); }

    DateTime AddTicks(int64_t count) const { return DateTime(ticks + count, kind); }
    /// For a time that a save or a server gave, which may lie anywhere in the calendar: what would leave it
    /// stops at its first or last moment, so that such a time ends or never comes instead of throwing.
    DateTime AddClamped(TimeSpan span) const;
    DateTime AddMilliseconds(double count) const { return *this + TimeSpan::FromMilliseconds(count); }
    DateTime AddSeconds(double count) const { return *this + TimeSpan::FromSeconds(count); }
    DateTime AddMinutes(double count) const { return *this + TimeSpan::FromMinutes(count); }
    DateTime AddHours(double count) const { return *this + TimeSpan::FromHours(count); }
    DateTime AddDays(double count) const { return *this + TimeSpan::FromDays(count); }
    /// A day that the new month lacks becomes its last.
    DateTime AddMonths(int count) const;
    DateTime AddYears(int count) const;

    /// The same ticks under another kind.
    DateTime WithKind(DateTimeKind newKind) const { return DateTime(ticks, newKind); }
    /// An unspecified time is taken to be of the other kind. The result stops at the ends of the range.
    DateTime ToLocalTime() const;
    DateTime ToUniversalTime() const;
    /// These take the ticks as UTC, unless the kind is local.
    int64_t ToUnixSeconds() const;
    int64_t ToUnixMilliseconds() const;

    /// Takes a pattern of y, M, d, H, h, m, s, f, t (AM or PM) and K (zone); MMM and ddd, or longer, are
    /// English names. One letter names a standard form: o (ISO 8601 round trip), s (ISO to the second),
    /// r (HTTP), d (date), t (short time), T (long time), g (date and short time) or G, the general form
    /// and the default.
    std::string ToString(std::string_view pattern = {}) const;

    DateTime operator+(TimeSpan span) const { return AddTicks(span.Ticks()); }
    DateTime operator-(TimeSpan span) const { return AddTicks(-span.Ticks()); }
    DateTime& operator+=(TimeSpan span) { return *this = *this + span; }
    DateTime& operator-=(TimeSpan span) { return *this = *this - span; }
    constexpr TimeSpan operator-(DateTime other) const { return TimeSpan(ticks - other.ticks); }
    constexpr bool operator==(const DateTime& other) const { return ticks == other.ticks; }
    constexpr auto operator<=>(const DateTime& other) const { return ticks <=> other.ticks; }

private:
    int64_t ticks = 0;
    DateTimeKind kind = DateTimeKind::Unspecified;
};

std::ostream& operator<<(std::ostream& stream, DateTime time);

}  // namespace ember

template <>
struct std::hash<ember::DateTime> {
    size_t operator()(ember::DateTime time) const { return static_cast<size_t>(time.Ticks()); }
};
