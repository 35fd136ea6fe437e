/*
 * Checks the game's clock, which runs in Korean time, nine hours ahead of UTC, and the callbacks
 * that follow its days, weeks, months, hours, minutes and seconds. A test sets the server time,
 * registers callbacks, calls StartInitTimer and then moves time on. WallClock().Advance moves the
 * device's clock without running a frame, while the step functions let the manager notice what has
 * passed. The rest covers period ends, period comparisons and the wording of times, with weeks
 * starting on Sunday.
 */
#include "core/time/Calendar.h"
#include "core/time/KoreanTime.h"
#include "core/time/TimeLeft.h"
#include "core/time/TimeManager.h"
#include "engine/async/Time.h"
#include "engine/base/Clock.h"
#include "engine/base/Errors.h"
#include "tests/support/EngineTest.h"
#include "tests/support/Tables.h"

namespace ember {
namespace {

using enum DayOffsetType;

struct Listener : Object {
    void Count() { ++calls; }

    int calls = 0;
};

struct TimeManagerTest : EngineTest {
    /// Notes each boundary that passes by its initial.
    void WatchBoundariesFrom(DateTime kstTime) {
        // The time is set before the timer starts, so the boundaries are counted from this moment
        // and not from the device's own time.
        TimeManager::SetServerTickByDateTime(kstTime);
        for (const DayOffsetType type : {MONTH, DAY, WEEK}) {
            manager.AddActionForNextDay(type, &listener, [this, type] { passed += EnumName(type).front(); });
        }
        manager.StartInitTimer();
    }

    TimeManager& manager = *Make<TimeManager>();
    Listener listener;
    std::string passed;
};

TEST_F(TimeManagerTest, FollowsTheDateHeaderWhateverTheDevicesZone) {
    // The three texts name the same moment, 08:00 UTC, which is 17:00 in Korea. The device's
    // offset of minus five hours must not enter the result.
    WallClock().SetUtcOffset(TimeSpan::FromHours(-5));
    for (const char* text :
         {"Sat, 31 Jan 2026 08:00:00 GMT", "2026-01-31T08:00:00Z", "2026-01-31T10:00:00+02:00"}) {
        TimeManager::SetServerTickByDateTime(text);
        EXPECT_EQ(TimeManager::ServerTimeKstNow(), DateTime(2026, 1, 31, 17)) << text;
    }
    EXPECT_THROW(TimeManager::SetServerTickByIsoString("soon"), ParseError);
    // The unreadable text before this left the clock at 17:00, so seven hours remain until
    // midnight.
    EXPECT_EQ(TimeManager::RemainTimeUntilNextDay(), 7 * TimeSpan::TICKS_PER_HOUR);

    // This lands exactly on midnight of Sunday, 1 February. The new periods have already begun, so
    // a full week and all 28 days of February remain, not zero.
    WallClock().Advance(TimeSpan::FromHours(7));
    EXPECT_EQ(TimeManager::RemainTimeUntilNextWeek(), 7 * TimeSpan::TICKS_PER_DAY);
    EXPECT_EQ(TimeManager::RemainTimeUntilNextMonth(), 28 * TimeSpan::TICKS_PER_DAY);
}

TEST_F(TimeManagerTest, MidnightRunsTheCallbacksAtOnceAndInOrderEvenWhilePaused) {
    // The timer has to run on unscaled time, or a paused game would miss midnight.
    Time::SetTimeScale(0);
    WatchBoundariesFrom(DateTime(2026, 1, 31, 23, 59, 42));

    // 42 seconds plus 17.9 is 59.9, just short of midnight, and the next 0.2 crosses it. Sunday
    // the 1st starts a day, a week and a month together, and the last step shows that nothing runs
    // twice.
    StepSeconds(17.9);
    EXPECT_EQ(passed, "");
    StepSeconds(0.2);
    EXPECT_EQ(passed, "MDW");
    StepSeconds(6);
    EXPECT_EQ(passed, "MDW");
}

TEST_F(TimeManagerTest, ALongSleepMissesNoBoundaryAndAStepBackInventsNone) {
    WatchBoundariesFrom(DateTime(2026, 1, 14, 12));

    // Starting on Wednesday the 14th, the steps lead to the 15th, the 14th, the 22nd and 26
    // February. Going back a day still counts as a changed day, but not as a new week or month.
    // The last step crosses several Sundays and yet runs the week's callback once.
    for (const auto& [days, expected] : {std::pair{1, "D"}, {-1, "D"}, {8, "DW"}, {35, "MDW"}}) {
        WallClock().Advance(TimeSpan::FromDays(days));
        // Moving the clock alone is not enough: the new day counts as seen after the manager has
        // run its check within the next 5.1 seconds.
        EXPECT_FALSE(TimeManager::HasSeenToday()) << days;
        StepSeconds(5.1);
        EXPECT_TRUE(TimeManager::HasSeenToday()) << days;
        EXPECT_EQ(std::exchange(passed, ""), expected) << days;
    }
}

TEST_F(TimeManagerTest, ADateHeaderOutsideTheGamesYearsIsNotBelievedAndTheDaysTurnOn) {
    const DateTime lastHour(2026, 1, 31, 23);
    WatchBoundariesFrom(lastHour);
    // A refused header leaves the earlier time in place, so one hour still remains until both the
    // next day and the next month.
    for (const char* header : {"Fri, 31 Dec 9999 12:00:00 GMT", "Mon, 01 Jan 0001 00:00:00 GMT",
                               "Thu, 01 Jan 1970 00:00:00 GMT", "Sat, 01 Jan 3000 00:00:00 GMT"}) {
        TimeManager::SetServerTickByDateTime(header);
        EXPECT_EQ(TimeManager::ServerTimeKstNow(), lastHour) << header;
        EXPECT_EQ(TimeManager::RemainTimeUntilNextDay(), TimeSpan::TICKS_PER_HOUR) << header;
        EXPECT_EQ(TimeManager::RemainTimeUntilNextMonth(), TimeSpan::TICKS_PER_HOUR) << header;
    }
    // 14:00 UTC is 23:00 in Korea, still inside the last accepted year.
    TimeManager::SetServerTickByDateTime("Tue, 31 Dec 2999 14:00:00 GMT");
    EXPECT_EQ(TimeManager::ServerTimeKstNow(), DateTime(2999, 12, 31, 23)) << "the last year still counts";
    TimeManager::SetServerTickByDateTime("Sat, 01 Jan 2000 00:00:00 GMT");
    EXPECT_EQ(TimeManager::ServerTimeKstNow(), DateTime(2000, 1, 1, 9)) << "and so does the first";

    // No frame ran while the clock stood in 2999 and 2000, so those visits triggered no callbacks.
    // From 23:00, 3605 seconds lead five seconds past midnight.
    TimeManager::SetServerTickByDateTime(lastHour);
    StepSeconds(3605);
    EXPECT_EQ(passed, "MDW");
}

TEST_F(TimeManagerTest, TheDaysTurnOnAfterTheDevicesClockVisitedTheCalendarsEnd) {
    WatchBoundariesFrom(DateTime(2026, 1, 14, 12));
    const DateTime device = Clock::UtcNow();

    // One hour before the calendar's end, adding Korea's nine hours would overflow, so the time
    // stops at the last moment a DateTime can hold.
    WallClock().SetUtcNow(DateTime::MaxValue().AddHours(-1));
    StepSeconds(5.1);
    EXPECT_EQ(TimeManager::ServerTimeKstNow(), DateTime::MaxValue());
    EXPECT_EQ(TimeManager::RemainTimeUntilNextWeek(), 0);
    // Whatever the jump itself set off is dropped, so the last check sees just the return.
    passed.clear();

    // The clock comes back one day after where it started. The manager must measure from there
    // again, not wait for a boundary beyond the calendar's end.
    WallClock().SetUtcNow(device.AddDays(1));
    StepSeconds(5.1);
    EXPECT_EQ(passed, "D");
}

TEST_F(TimeManagerTest, TheLastPeriodsOfTheCalendarEndAtItsLastMoment) {
    const DateTime lastDay(9999, 12, 31, 12);
    // These periods would end on 1 January 10000, which DateTime cannot express.
    for (const DayOffsetType period : {DAY, WEEK, MONTH}) {
        EXPECT_EQ(Common::GetEndOfPeriod(lastDay, period), DateTime::MaxValue()) << EnumName(period);
    }
    EXPECT_EQ(Common::GetEndOfPeriod(DateTime(2024, 2, 10), MONTH), DateTime(2024, 3, 1));
    EXPECT_EQ(Common::GetEndOfPeriod(DateTime(2024, 12, 31, 23), MONTH), DateTime(2025, 1, 1));
    // 10 January 2026 is a Saturday, so its week ends at the midnight that follows.
    EXPECT_EQ(Common::GetEndOfPeriod(DateTime(2026, 1, 10), WEEK), DateTime(2026, 1, 11));
}

TEST_F(TimeManagerTest, ClockCallbacksRunAtTheStartAndOnEachChange) {
    // Starting at 12:30:58, the 3.5 seconds pass :59, :00 and :01. With the call at the start that
    // makes four for the seconds, two for the minutes and one for the hours.
    TimeManager::SetServerTickByDateTime(DateTime(2026, 1, 14, 12, 30, 58));
    Listener hours;
    Listener minutes;
    manager.AddActionForNextHour(&hours, &Listener::Count);
    manager.AddActionForNextMin(&minutes, &Listener::Count);
    manager.AddActionForNextSecond(&listener, &Listener::Count);

    manager.StartInitTimer();
    StepSeconds(3.5);

    EXPECT_EQ(std::tuple(hours.calls, minutes.calls, listener.calls), std::tuple(1, 2, 4));
}

TEST_F(TimeManagerTest, ACallbackMayThrowOrRemoveOthers) {
    Listener last;
    // The first callback removes both registrations of Count for this listener while the list is
    // being run, then throws. The removed ones must not run in the same round, and the exception
    // must not keep the last listener from its turn.
    manager.AddActionForNextSecond(&listener, [&] {
        manager.RemoveActionForNextSecond(&listener, &Listener::Count);
        throw Error("broken");
    });
    manager.AddActionForNextSecond(&listener, &Listener::Count);
    manager.AddActionForNextSecond(&listener, &Listener::Count);
    manager.AddActionForNextSecond(&last, &Listener::Count);

    manager.StartInitTimer();

    ExpectError("broken");
    EXPECT_EQ(listener.calls, 0);
    EXPECT_EQ(last.calls, 1);
}

TEST_F(TimeManagerTest, WordsTheTimeLeftAndTheTimeSince) {
    LoadShippedTexts();
    const DateTime now(2026, 1, 14, 12);
    TimeManager::SetServerTickByDateTime(now);

    // Hours are not carried over into days, and a time already past puts the minus sign on each
    // part.
    EXPECT_EQ(GameExtensions::GetLeftTimeString(now + TimeSpan(50, 3, 4)), "50:03:04");
    EXPECT_EQ(GameExtensions::GetLeftTimeString(now - TimeSpan(1, 2, 3)), "-01:-02:-03");
    EXPECT_TRUE(GameExtensions::IsOnDuration("2026-01-01T00:00:00Z", "2026-01-14T12:00:00Z"));
    EXPECT_FALSE(GameExtensions::IsOnDuration("2026-01-14T12:00:01Z", "2026-02-01T00:00:00Z"));

    // Units are truncated: 49 hours are two days and 119 minutes one hour. For a time ahead of
    // now, this function answers with its smallest unit, while the one for users says "Just now".
    EXPECT_EQ(KvUtill::GetLastUpdateStateString(now.AddHours(-49)), "2d ago");
    EXPECT_EQ(KvUtill::GetUserLastUpdateStateString(now.AddMinutes(-119)), "1h ago");
    EXPECT_EQ(KvUtill::GetLastUpdateStateString(now.AddDays(3)), "1m ago");
    EXPECT_EQ(KvUtill::GetUserLastUpdateStateString(now.AddSeconds(-30)), "<color=#26FF1B>Just now</color>");
}

// How long ago a player was last seen, as the guild's members show it: whole units, truncated, never a unit's
// whole, and "just now" under a minute and for a time that the clocks put ahead of now.
TEST_F(TimeManagerTest, TheTimeSinceAPlayerWasSeenStaysBelowTheWholeOfItsUnit) {
    LoadShippedTexts();
    const DateTime now(2026, 1, 14, 12);
    TimeManager::SetServerTickByDateTime(now);
    const std::string justNow = "<color=#26FF1B>Just now</color>";
    const std::pair<TimeSpan, std::string> cases[] = {
        {TimeSpan(0, 0, 59), justNow},  {TimeSpan(0, 1, 0), "1m ago"},     {TimeSpan(0, 59, 59), "59m ago"},
        {TimeSpan(1, 0, 0), "1h ago"},  {TimeSpan(23, 59, 59), "23h ago"}, {TimeSpan(24, 0, 0), "1d ago"},
        {TimeSpan(0, 0, -90), justNow},
    };
    for (const auto& [ago, text] : cases) {
        EXPECT_EQ(KvUtill::GetUserLastUpdateStateString(now - ago), text) << ago.TotalSeconds();
    }
}

TEST_F(TimeManagerTest, AServerTextReadsInKoreanTimeAndAsNowWhenEmptyOrUnreadable) {
    const DateTime now(2026, 1, 14, 12);
    TimeManager::SetServerTickByDateTime(now);

    // 03:00:01 UTC is 12:00:01 in Korea, one second after now. Unlike SetServerTickByIsoString,
    // this function does not throw on an unreadable text.
    EXPECT_EQ(GameExtensions::KstOfUtcTextOrNow("2026-01-14T03:00:01Z"), now.AddSeconds(1));
    for (const char* unset : {"", "soon", "2026-13-40T00:00:00Z"}) {
        EXPECT_EQ(GameExtensions::KstOfUtcTextOrNow(unset), now) << unset;
    }
    EXPECT_EQ(GameExtensions::KstOfUtcTextOrNow("9999-12-31T20:00:00Z"), DateTime::MaxValue())
        << "nine hours past the calendar's end is its last moment";
}

TEST_F(TimeManagerTest, ConvertsBetweenLocalAndKoreanTime) {
    WallClock().SetUtcOffset(TimeSpan::FromHours(2));
    // 20:00 at two hours ahead of UTC is 18:00 UTC and 03:00 the next day in Korea. The ISO text
    // carries the Korean clock time although it ends in Z.
    const DateTime local(2026, 1, 14, 20, 0, 0, DateTimeKind::Local);
    const DateTime korean = GameExtensions::ConvertLocalToKST(local);

    EXPECT_EQ(GameExtensions::ToIsoString(korean), "2026-01-15T03:00:00.0000000Z");
    EXPECT_EQ(GameExtensions::ConvertKSTToLocal(korean), local);
    EXPECT_EQ(GameExtensions::GetKoreaLocalTimeDifferenceInHours(), -7);
}

TEST(CalendarTest, TellsWhetherADayWeekOrMonthHasBegun) {
    // A day counts as changed in either direction, but a month only when it moves forward. Two
    // Wednesdays a week apart are in different weeks, and January of two different years is a
    // different month. NONE never reports a change.
    const std::tuple<DayOffsetType, DateTime, DateTime, bool> cases[] = {
        {DAY, {2026, 1, 2, 0}, {2026, 1, 2, 23}, false}, {DAY, {2026, 1, 2}, {2026, 1, 1, 23}, true},
        {WEEK, {2026, 1, 10}, {2026, 1, 11}, true},      {WEEK, {2026, 1, 5}, {2026, 1, 10}, false},
        {WEEK, {2026, 1, 7}, {2026, 1, 14}, true},       {MONTH, {2026, 1, 31}, {2026, 2, 1}, true},
        {MONTH, {2026, 2, 1}, {2026, 1, 31}, false},     {MONTH, {2026, 1, 1}, {2026, 1, 31}, false},
        {MONTH, {2025, 1, 5}, {2026, 1, 5}, true},       {NONE, {2025, 1, 5}, {2026, 1, 5}, false},
    };
    for (const auto& [type, last, current, expected] : cases) {
        EXPECT_EQ(Common::CheckDateHasChanged(last.Ticks(), current.Ticks(), type), expected)
            << last << " " << current;
    }
}

// Only a damaged save holds a time that no date has, and it counts as long ago.
TEST(CalendarTest, ALastTimeOutsideTheDatesCountsAsAnEarlierPeriod) {
    const int64_t now = DateTime(2026, 1, 2, 12).Ticks();
    // Subtracting the smallest int64_t from now would overflow, so a plain difference cannot
    // decide this case.
    for (const int64_t last : {int64_t{-1}, std::numeric_limits<int64_t>::min(),
                               std::numeric_limits<int64_t>::max(), DateTime::MaxValue().Ticks() + 1}) {
        for (const DayOffsetType type : {DAY, WEEK, MONTH}) {
            EXPECT_TRUE(Common::CheckDateHasChanged(last, now, type)) << last << " " << EnumName(type);
        }
    }
}

}  // namespace
}  // namespace ember
