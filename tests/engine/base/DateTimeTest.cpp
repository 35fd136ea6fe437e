/*
 * Checks the calendar arithmetic, ranges, text forms and clocks behind DateTime and TimeSpan. The
 * fixture's virtual clock sets the current time to leapDay and the local zone to nine hours ahead
 * of UTC, and the expected local times rest on both.
 */
#include <gtest/gtest.h>

#include "engine/base/Clock.h"
#include "engine/base/DateTime.h"
#include "engine/base/Errors.h"

namespace ember {
namespace {

class DateTimeTest : public testing::Test {
protected:
    // A tick is 100 nanoseconds, so 1,200,000 of them add 0.12 seconds. This member must stay
    // above clock, whose initializer reads it.
    const DateTime leapDay = DateTime(2024, 2, 29, 15, 4, 5, DateTimeKind::Utc).AddTicks(1'200'000);
    VirtualClock clock{leapDay, TimeSpan::FromHours(9)};
};

TEST_F(DateTimeTest, KnowsTheCalendar) {
    EXPECT_EQ(DateTime::UnixEpoch().Ticks(), 621355968000000000);
    EXPECT_EQ(DateTime::FromUnixMilliseconds(1709219045120), leapDay);
    // The local time is turned back to UTC first, and the 0.12 seconds are dropped.
    EXPECT_EQ(leapDay.ToLocalTime().ToUnixSeconds(), 1709219045);
    EXPECT_EQ(leapDay.DayOfWeek(), DayOfWeek::Thursday);
    EXPECT_EQ(leapDay.DayOfYear(), 60);
    // 2025 has no 29 February, so the day falls back to the 28th.
    EXPECT_EQ(leapDay.AddYears(1).Date(), DateTime(2025, 2, 28));
    EXPECT_EQ(leapDay.AddMonths(-2).ToString("o"), "2023-12-29T15:04:05.1200000Z");
}

TEST_F(DateTimeTest, StaysInItsRange) {
    EXPECT_THROW(DateTime(2025, 2, 29), ArgumentError);
    EXPECT_THROW(DateTime::MaxValue().AddTicks(1), ArgumentError);
    // So many days don't fit a count of ticks at all, hence a different error from that of a date
    // just past the end.
    EXPECT_THROW(leapDay.AddDays(1e300), OverflowError);
    // Nine hours more would leave the calendar, so the conversion stops at its end instead of
    // throwing; the next line does the same at the start.
    EXPECT_EQ(DateTime::MaxValue().ToLocalTime(), DateTime::MaxValue());
    EXPECT_EQ(DateTime::MinValue().ToUniversalTime(), DateTime::MinValue());
}

TEST_F(DateTimeTest, AClampedAdditionStopsAtTheCalendarsEndsAndKeepsTheKind) {
    const DateTime lastHour(9999, 12, 31, 23, 0, 0, DateTimeKind::Utc);
    // Two hours pass the end of 9999 and are clamped, while 30 minutes still fit and are added in
    // full. The extreme spans must not overflow the sum on the way.
    const std::tuple<DateTime, TimeSpan, DateTime> cases[] = {
        {lastHour, TimeSpan::FromHours(2), DateTime::MaxValue()},
        {lastHour, TimeSpan::MaxValue(), DateTime::MaxValue()},
        {lastHour, TimeSpan::FromMinutes(30), lastHour.AddMinutes(30)},
        {DateTime(1, 1, 1, 3, 0, 0), -TimeSpan::FromHours(9), DateTime::MinValue()},
        {DateTime(1, 1, 1, 3, 0, 0), TimeSpan::MinValue(), DateTime::MinValue()},
        {leapDay, -TimeSpan::FromDays(1), leapDay.AddDays(-1)},
    };
    for (const auto& [time, span, expected] : cases) {
        EXPECT_EQ(time.AddClamped(span), expected) << time << " " << span;
        // Compared with the kind of the input, since expected may be one of the calendar's end
        // constants.
        EXPECT_EQ(time.AddClamped(span).Kind(), time.Kind());
    }
}

TEST_F(DateTimeTest, WritesPatterns) {
    EXPECT_EQ(leapDay.ToString(), "02/29/2024 15:04:05");
    EXPECT_EQ(leapDay.ToString("r"), "Thu, 29 Feb 2024 15:04:05 GMT");
    EXPECT_EQ(leapDay.ToString("yy-M-d dddd 'at' h tt"), "24-2-29 Thursday at 3 PM");
    // 15:04 UTC plus nine hours is already 00:04 on 1 March.
    EXPECT_EQ(leapDay.ToLocalTime().ToString("o"), "2024-03-01T00:04:05.1200000+09:00");
}

TEST_F(DateTimeTest, ReadsCommonFormsAndTheirKinds) {
    // Fractions beyond seven digits are cut, not rounded: .123456789 becomes .1234567. A numeric
    // offset gives local time, so 01:00 at -01:30 is 02:30 UTC and 11:30 at +09:00. A text without
    // a zone gets no suffix.
    const std::pair<const char*, const char*> cases[] = {
        {"2024-02-29T15:04:05.123456789Z", "2024-02-29T15:04:05.1234567Z"},
        {"2024-02-29T01:00:00-01:30", "2024-02-29T11:30:00.0000000+09:00"},
        {"Thu, 29 Feb 2024 15:04:05 GMT", "2024-02-29T15:04:05.0000000Z"},
        {"02/29/2024 15:04:05", "2024-02-29T15:04:05.0000000"},
        {"2024/02/29 15:04", "2024-02-29T15:04:00.0000000"},
        {" 2024-2-9 ", "2024-02-09T00:00:00.0000000"},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(DateTime::Parse(text).ToString("o"), expected);
    }
    for (const char* text : {"", "2023-02-29", "2024-13-01", "2024-01-01T24:00", "2024-01-01x", "GMT"}) {
        EXPECT_EQ(DateTime::TryParse(text), std::nullopt) << text;
    }
}

TEST_F(DateTimeTest, ReadsExactPatterns) {
    EXPECT_EQ(DateTime::ParseExact("20240229", "yyyyMMdd"), leapDay.Date());
    // A pattern without a date takes today's in local time, and at +09:00 the clock already stands
    // at 1 March.
    EXPECT_EQ(DateTime::ParseExact("07:30", "HH:mm"), DateTime(2024, 3, 1, 7, 30, 0));
    EXPECT_THROW(DateTime::ParseExact("7:30", "HH:mm"), ParseError);
}

TEST_F(DateTimeTest, TheNewestVirtualClockTellsTheTime) {
    clock.Advance(TimeSpan::FromMinutes(1));
    {
        const VirtualClock inner;
        // The inner clock hides the outer one while it lives; afterwards the outer one still has
        // its minute.
        EXPECT_EQ(Clock::Now(), VirtualClock::DefaultStart());
    }
    EXPECT_EQ(Clock::UtcNow(), leapDay.AddSeconds(60));
}

TEST(TimeSpanTest, WritesAndReadsItsTexts) {
    const TimeSpan span = -(TimeSpan(1, 2, 3, 4) + TimeSpan::FromSeconds(0.5));

    EXPECT_EQ(span.ToString(), "-1.02:03:04.5000000");
    // This pattern asks for neither days nor a sign, so both are left out.
    EXPECT_EQ(span.ToString(R"(hh\:mm\:ss)"), "02:03:04");
    EXPECT_EQ(TimeSpan::Parse(span.ToString()), span);
    EXPECT_EQ(TimeSpan::Parse("09:30"), TimeSpan::FromHours(9.5));
    // Minutes stop at 59; a 60 isn't carried into the hours.
    EXPECT_EQ(TimeSpan::TryParse("00:60"), std::nullopt);
    EXPECT_EQ(TimeSpan::TryParse("99999999"), std::nullopt);
}

}  // namespace
}  // namespace ember
