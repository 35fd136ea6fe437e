/*
 * Does the calendar work of `DateTime` on a single count of ticks, using the chrono calendar to
 * get from days to years and months. Constructors check their parts and the range and throw, and
 * ordinary arithmetic ends in them, so a time outside the calendar cannot be built. Conversions
 * between zones and `AddClamped` stop at the ends of the range instead. Zone offsets come from
 * `Clock`, which in turn uses this class.
 */
#include "engine/base/DateTime.h"

#include <fmt/core.h>

#include <algorithm>
#include <chrono>

#include "engine/base/Clock.h"
#include "engine/base/Errors.h"

namespace ember {
namespace {

namespace chrono = std::chrono;

constexpr int LAST_YEAR = 9999;
constexpr int MONTHS_PER_YEAR = 12;
constexpr chrono::sys_days FIRST_DAY = chrono::year(1) / 1 / 1;

constexpr int64_t TicksAt(chrono::sys_days day) {
    return (day - FIRST_DAY).count() * TimeSpan::TICKS_PER_DAY;
}

// The last tick of year 9999, one before year 10000 would begin.
constexpr int64_t MAX_TICKS = TicksAt(chrono::year(LAST_YEAR + 1) / 1 / 1) - 1;
constexpr int64_t UNIX_EPOCH_TICKS = TicksAt(chrono::sys_days());

chrono::sys_days DayAt(int64_t ticks) {
    // Ticks are never negative, so the division drops the time of day and leaves whole days.
    return FIRST_DAY + chrono::days(ticks / TimeSpan::TICKS_PER_DAY);
}

int64_t TicksOfDate(int year, int month, int day) {
    // `DaysInMonth` throws for a bad year or month, so the date built below always exists.
    if (day < 1 || day > DateTime::DaysInMonth(year, month)) {
        throw ArgumentError(fmt::format("There is no day {} in month {} of year {}", day, month, year));
    }
    return TicksAt(chrono::year(year) / month / day);
}

int64_t TicksOfTime(int hour, int minute, int second) {
    // Neither 24:00 nor a leap second, 23:59:60, counts as a time.
    if (hour < 0 || hour >= 24 || minute < 0 || minute >= 60 || second < 0 || second >= 60) {
        throw ArgumentError(fmt::format("There is no time {}:{}:{}", hour, minute, second));
    }
    return TimeSpan(hour, minute, second).Ticks();
}

DateTime Clamped(int64_t ticks, DateTimeKind kind) {
    return DateTime(std::clamp<int64_t>(ticks, 0, MAX_TICKS), kind);
}

int64_t UnitsSinceUnixEpoch(DateTime time, int64_t ticksPerUnit) {
    const DateTime utc = time.Kind() == DateTimeKind::Local ? time.ToUniversalTime() : time;
    // Divides each side before subtracting, so that times before 1970 round down. Half a second
    // before the epoch gives -1 second, where dividing the difference would give 0.
    return utc.Ticks() / ticksPerUnit - UNIX_EPOCH_TICKS / ticksPerUnit;
}

}  // namespace

DateTime::DateTime(int64_t ticks, DateTimeKind kind) : ticks(ticks), kind(kind) {
    if (ticks < 0 || ticks > MAX_TICKS) {
        throw ArgumentError(fmt::format("{} ticks is outside the range of dates", ticks));
    }
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind)
    : DateTime(TicksOfDate(year, month, day) + TicksOfTime(hour, minute, second), kind) {}

DateTime DateTime::AddClamped(TimeSpan span) const {
    // The ticks lie within the range, so neither bound overflows.
    const int64_t count = span.Ticks();
    // Compares with the room that is left, because adding first could overflow for a very long
    // span.
    if (count > MAX_TICKS - ticks) {
        return DateTime(MAX_TICKS, kind);
    }
    return DateTime(count < -ticks ? 0 : ticks + count, kind);
}

DateTime DateTime::MaxValue() {
    return DateTime(MAX_TICKS);
}

DateTime DateTime::UnixEpoch() {
    return DateTime(UNIX_EPOCH_TICKS, DateTimeKind::Utc);
}

DateTime DateTime::FromUnixSeconds(int64_t seconds) {
    return UnixEpoch().AddSeconds(static_cast<double>(seconds));
}

DateTime DateTime::FromUnixMilliseconds(int64_t milliseconds) {
    return UnixEpoch().AddMilliseconds(static_cast<double>(milliseconds));
}

int DateTime::DaysInMonth(int year, int month) {
    if (year < 1 || year > LAST_YEAR || month < 1 || month > MONTHS_PER_YEAR) {
        throw ArgumentError(fmt::format("There is no month {} of year {}", month, year));
    }
    return static_cast<int>(static_cast<unsigned>((chrono::year(year) / month / chrono::last).day()));
}

int DateTime::Year() const {
    return static_cast<int>(chrono::year_month_day(DayAt(ticks)).year());
}

int DateTime::Month() const {
    return static_cast<int>(static_cast<unsigned>(chrono::year_month_day(DayAt(ticks)).month()));
}

int DateTime::Day() const {
    return static_cast<int>(static_cast<unsigned>(chrono::year_month_day(DayAt(ticks)).day()));
}

DayOfWeek DateTime::DayOfWeek() const {
    // The chrono encoding counts from Sunday as 0, which is the order of the enum; the two must
    // stay in step.
    return static_cast<ember::DayOfWeek>(chrono::weekday(DayAt(ticks)).c_encoding());
}

int DateTime::DayOfYear() const {
    // Whole days since 1 January, plus one: 1 February is 31 days on and so day 32.
    return (*this - DateTime(Year(), 1, 1)).Days() + 1;
}

DateTime DateTime::AddMonths(int count) const {
    // Counts months from zero so that division splits them again. 31 January 2023 plus one month
    // is 2023 * 12 + 0 + 1 = 24277, which gives year 2023, remainder 1 and so February, where the
    // day becomes 28. A year below 1 or above 9999 makes `DaysInMonth` throw.
    const int months = Year() * MONTHS_PER_YEAR + (Month() - 1) + count;
    const int year = months / MONTHS_PER_YEAR;
    const int month = months % MONTHS_PER_YEAR + 1;
    return DateTime(year, month, std::min(Day(), DaysInMonth(year, month))).WithKind(kind) + TimeOfDay();
}

DateTime DateTime::AddYears(int count) const {
    // The clamp keeps the product within an int and changes no outcome: 9999 years either way
    // already leaves the calendar from any date, and throws.
    return AddMonths(std::clamp(count, -LAST_YEAR, LAST_YEAR) * MONTHS_PER_YEAR);
}

DateTime DateTime::ToLocalTime() const {
    if (kind == DateTimeKind::Local) {
        return *this;
    }
    // The offset can carry a time near either end of the calendar past it, hence the clamp.
    return Clamped(ticks + Clock::UtcOffsetAt(*this).Ticks(), DateTimeKind::Local);
}

DateTime DateTime::ToUniversalTime() const {
    if (kind == DateTimeKind::Utc) {
        return *this;
    }
    // The offset depends on the UTC time that is being sought, so a first guess finds the right season.
    const DateTime guess = Clamped(ticks - Clock::UtcOffsetAt(*this).Ticks(), DateTimeKind::Utc);
    // Where local time falls from +2 to +1 hours at 01:00 UTC, local 01:30 first reads +1 and
    // guesses 00:30. The offset at 00:30 is +2, which gives the right answer, 23:30 the day
    // before.
    return Clamped(ticks - Clock::UtcOffsetAt(guess).Ticks(), DateTimeKind::Utc);
}

int64_t DateTime::ToUnixSeconds() const {
    return UnitsSinceUnixEpoch(*this, TimeSpan::TICKS_PER_SECOND);
}

int64_t DateTime::ToUnixMilliseconds() const {
    return UnitsSinceUnixEpoch(*this, TimeSpan::TICKS_PER_MILLISECOND);
}

}  // namespace ember
