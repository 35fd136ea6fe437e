#pragma once

#include <compare>
#include <cstdint>
#include <iosfwd>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace ember {

/// A length of time in ticks of 100 nanoseconds. It may be negative.
class TimeSpan {
public:
    static constexpr int64_t TICKS_PER_MILLISECOND = 10'000;
    static constexpr int64_t TICKS_PER_SECOND = 1000 * TICKS_PER_MILLISECOND;
    static constexpr int64_t TICKS_PER_MINUTE = 60 * TICKS_PER_SECOND;
    static constexpr int64_t TICKS_PER_HOUR = 60 * TICKS_PER_MINUTE;
    static constexpr int64_t TICKS_PER_DAY = 24 * TICKS_PER_HOUR;

    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(int64_t ticks) : ticks(ticks) {}
    constexpr TimeSpan(int hours, int minutes, int seconds) : TimeSpan(0, hours, minutes, seconds) {}
    constexpr TimeSpan(int days, int hours, int minutes, int seconds)
        : ticks(days * TICKS_PER_DAY + hours * TICKS_PER_HOUR + minutes * TICKS_PER_MINUTE +
                seconds * TICKS_PER_SECOND) {}

    static constexpr TimeSpan Zero() { return {}; }
    static constexpr TimeSpan MinValue() { return TimeSpan(std::numeric_limits<int64_t>::min()); }
    static constexpr TimeSpan MaxValue() { return TimeSpan(std::numeric_limits<int64_t>::max()); }

    /// These round to the nearest tick, and throw `OverflowError` for what does not fit.
    static constexpr TimeSpan FromDays(double days) { return FromUnits(days, TICKS_PER_DAY); }
    static constexpr TimeSpan FromHours(double hours) { return FromUnits(hours, TICKS_PER_HOUR); }
    static constexpr TimeSpan FromMinutes(double minutes) { return FromUnits(minutes, TICKS_PER_MINUTE); }
    static constexpr TimeSpan FromSeconds(double seconds) { return FromUnits(seconds, TICKS_PER_SECOND); }
    static constexpr TimeSpan FromMilliseconds(double count) {
        return FromUnits(count, TICKS_PER_MILLISECOND);
    }

    /// Reads [-][d.]hh:mm[:ss[.fffffff]], or a number of days.
    static TimeSpan Parse(std::string_view text);
    static std::optional<TimeSpan> TryParse(std::string_view text);

    constexpr int64_t Ticks() const { return ticks; }

    /// The parts that a clock would show, each with the sign of the whole.
    constexpr int Days() const { return static_cast<int>(ticks / TICKS_PER_DAY); }
    constexpr int Hours() const { return static_cast<int>(ticks / TICKS_PER_HOUR % 24); }
    constexpr int Minutes() const { return static_cast<int>(ticks / TICKS_PER_MINUTE % 60); }
    constexpr int Seconds() const { return static_cast<int>(ticks / TICKS_PER_SECOND % 60); }
    constexpr int Milliseconds() const { return static_cast<int>(ticks / TICKS_PER_MILLISECOND % 1000); }

    constexpr double TotalDays() const { return InUnits(TICKS_PER_DAY); }
    constexpr double TotalHours() const { return InUnits(TICKS_PER_HOUR); }
    constexpr double TotalMinutes() const { return InUnits(TICKS_PER_MINUTE); }
    constexpr double TotalSeconds() const { return InUnits(TICKS_PER_SECOND); }
    constexpr double TotalMilliseconds() const { return InUnits(TICKS_PER_MILLISECOND); }

    /// The length without its sign.
    constexpr TimeSpan Duration() const { return ticks < 0 ? -*this : *this; }

    /// Takes a pattern of d, h, m, s and f, such as `hh\:mm\:ss`, which shows no sign. Without one it
    /// writes [-][d.]hh:mm:ss[.fffffff].
    std::string ToString(std::string_view pattern = {}) const;

    constexpr TimeSpan operator-() const { return TimeSpan(-ticks); }
    constexpr TimeSpan operator+(TimeSpan other) const { return TimeSpan(ticks + other.ticks); }
    constexpr TimeSpan operator-(TimeSpan other) const { return TimeSpan(ticks - other.ticks); }
    constexpr TimeSpan operator*(double factor) const { return FromUnits(factor, ticks); }
    constexpr TimeSpan& operator+=(TimeSpan other) { return *this = *this + other; }
    constexpr TimeSpan& operator-=(TimeSpan other) { return *this = *this - other; }
    auto operator<=>(const TimeSpan&) const = default;

private:
    [[noreturn]] static void ThrowOverflow();

    static constexpr TimeSpan FromUnits(double count, int64_t ticksPerUnit) {
        constexpr double LIMIT = 0x1p63;
        const double total = count * static_cast<double>(ticksPerUnit);
        if (!(count > -LIMIT && count < LIMIT && total > -LIMIT && total < LIMIT)) {
            ThrowOverflow();
        }

        // Whole units are multiplied as integers, because a double cannot count the ticks of 30 years.
        const auto whole = static_cast<int64_t>(count);
        const double rest = (count - static_cast<double>(whole)) * static_cast<double>(ticksPerUnit);
        return TimeSpan(whole * ticksPerUnit + static_cast<int64_t>(rest + (rest < 0 ? -0.5 : 0.5)));
    }

    constexpr double InUnits(int64_t ticksPerUnit) const {
        return static_cast<double>(ticks) / static_cast<double>(ticksPerUnit);
    }

    int64_t ticks = 0;
};

std::ostream& operator<<(std::ostream& stream, TimeSpan span);

}  // namespace ember
