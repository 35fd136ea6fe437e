/*
 * Checks how UTC times, hours of the week and tagged texts turn into the device's local time, and
 * how a list is brought to a size. Each time test first puts a VirtualClock with an offset in
 * scope; the functions under test take no clock argument, so that local has to live until the last
 * check. The expected values are the UTC input plus the offset.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/base/Clock.h"
#include "sdk/util/DataUtil.h"

namespace ember::vantel {
namespace {

using namespace DataUtil;

VirtualClock DeviceAt(double offsetHours) {
    return VirtualClock(VirtualClock::DefaultStart(), TimeSpan::FromHours(offsetHours));
}

TEST(DataUtilTest, ReadsIsoTimesAsLocalTime) {
    const VirtualClock clock = DeviceAt(9);
    // One instant in three spellings: a text without a zone counts as UTC, and 19:00 at -05:00 is
    // midnight UTC of the next day. Nine hours on, each reads 09:00 on 5 March.
    for (const char* text :
         {"2024-03-05T00:00:00", "2024-03-05T00:00:00.000Z", "2024-03-04T19:00:00-05:00"}) {
        EXPECT_EQ(GetDateTimeByIsoString(text), DateTime(2024, 3, 5, 9)) << text;
    }
    // A blank text gives the minimum date, while an unreadable one throws.
    EXPECT_EQ(GetDateTimeByIsoString(" "), DateTime::MinValue());
    EXPECT_THROW(GetDateTimeByIsoString("soon"), ParseError);
}

TEST(DataUtilTest, ShiftsHoursAcrossTheEndsOfTheWeek) {
    // Offset, UTC day, UTC hour, result. Saturday 20 + 9 = 29 wraps to Sunday 5, and Sunday 2 - 5
    // = -3 wraps back to Saturday 21. Part hours are dropped towards zero, so Monday 3 at -3.5
    // gives Monday 0 and not Sunday 23.
    const std::tuple<double, int, int, WeekHour> cases[] = {
        {9, 6, 20, {DayOfWeek::Sunday, 5}},
        {-5, 0, 2, {DayOfWeek::Saturday, 21}},
        {5.5, 1, 0, {DayOfWeek::Monday, 5}},
        {-3.5, 1, 3, {DayOfWeek::Monday, 0}},
    };
    for (const auto& [offset, day, hour, expected] : cases) {
        const VirtualClock clock = DeviceAt(offset);
        EXPECT_EQ(GetLocalWeekHour(day, hour), expected) << offset;
    }
}

TEST(DataUtilTest, AnHourAtTheEndOfTheIntegersShiftsWithoutWrapping) {
    const VirtualClock clock = DeviceAt(9);
    constexpr int LAST = std::numeric_limits<int>::max();
    // 2147483647 leaves 7 when divided by 24, and 7 + 9 = 16. Adding the offset before taking the
    // remainder would overflow an int. The day below moves by a single step, from Saturday to
    // Sunday, however many days the hour holds.
    EXPECT_EQ(GetLocalHour(LAST), 16);
    EXPECT_EQ(GetLocalWeekHour(6, LAST), (WeekHour{DayOfWeek::Sunday, 16}));
    EXPECT_EQ(GetIsoStringTagConvertedContent("<isoTime>0_2147483647</isoTime>", "{0} at {1}"), "16");
}

TEST(DataUtilTest, ReplacesTimeTagsUnlessOneIsBroken) {
    const VirtualClock clock = DeviceAt(9);
    const auto convert = [](const std::string& text) {
        return GetIsoStringTagConvertedContent(text, "{0} at {1}");
    };
    // The number before the first underscore picks the form: 0 takes an hour, 1 a day and an hour,
    // 2 an ISO time. The unknown form 3 stays as written without stopping its neighbours, and
    // attributes in the tag are accepted.
    EXPECT_EQ(convert("<isoTime>0_20</isoTime>, <isoTime a=b>1_6_20</isoTime>, <isoTime>3_1</isoTime>"),
              "5, Sunday at 5, <isoTime>3_1</isoTime>");
    EXPECT_EQ(convert("<isoTime>2_2024-03-05T00:00:00Z</isoTime>"), "03/05/2024 09:00:00");

    // A known form with a missing or unreadable part returns the whole text untouched, even the
    // valid tag in front of it.
    for (const std::string body : {"", "0", "1_6", "0_x", "2_soon"}) {
        const std::string text = "<isoTime>0_20</isoTime><isoTime>" + body + "</isoTime>";
        EXPECT_EQ(convert(text), text);
    }
}

TEST(DataUtilTest, ExpandCutsOrFillsToTheSize) {
    const std::tuple<std::vector<int>, int, std::vector<int>> cases[] = {
        {{1, 2, 3}, 5, {1, 2, 3, 0, 0}},
        {{1, 2, 3}, 2, {1, 2}},
        {{}, 2, {0, 0}},
    };
    for (const auto& [array, size, expected] : cases) {
        EXPECT_EQ(Expand(array, size, 0), expected) << size;
    }
    EXPECT_THROW(Expand(std::vector<int>{1}, -1, 0), ArgumentError);
}

}  // namespace
}  // namespace ember::vantel
