/*
 * Checks which hot time row the backend offers a player and when its buff may start. The tests
 * publish tables as JSON, call the cloud requests as one signed-up player and, where time matters,
 * move the wall clock instead of waiting. The fixture publishes a default hotTime table, which a
 * test replaces by publishing the same name again. Status and start answer with the same DTO, so
 * its fields tell what is offered, what is running and how many starts are used.
 */
#include <gmock/gmock.h>

#include "engine/base/Clock.h"
#include "sdk/cloud/hot_time/HotTimeRequests.h"
#include "sdk/cloud/integrated/IntegratedRecords.h"
#include "sdk/cloud/integrated/IntegratedRequests.h"
#include "tests/support/BackendTest.h"

namespace ember::backend {
namespace {

using namespace vantel;

// This and DURATION_SECONDS must match limitCount and durationSecond of the "High" row below.
constexpr int LIMIT = 2;
constexpr TimeSpan KST_OFFSET = TimeSpan::FromHours(9);
constexpr int TEST_HOUR = 10;
constexpr int DURATION_SECONDS = 600;

/// The hot time as the backend holds it: the open row's starts, counted per Korean day, each buff running for
/// its duration.
class BackendHotTimesTest : public BackendTest {
protected:
    // The rows differ so that a wrong choice shows: "Low" is open but has priority 1 against 5,
    // and "Off" has the highest priority, 9, but is not activated. That leaves "High".
    BackendHotTimesTest() {
        Publish("hotTime", R"([{"hotTimeType": 0, "buffTitle": "Low", "priority": 1, "isActivated": true,
                                "dayCheck": [true, true, true, true, true, true, true], "startTimeHour": 0,
                                "endTimeHour": 24, "durationSecond": 60, "limitCount": 9},
                               {"hotTimeType": 0, "buffTitle": "High", "priority": 5, "isActivated": true,
                                "dayCheck": [true, true, true, true, true, true, true], "startTimeHour": 0,
                                "endTimeHour": 24, "durationSecond": 600, "limitCount": 2,
                                "baseGoldBuffValue": 30, "addGoldBuffValue": 20, "stageValue": 50},
                               {"hotTimeType": 1, "buffTitle": "Off", "priority": 9, "isActivated": false,
                                "dayCheck": [true, true, true, true, true, true, true], "startTimeHour": 0,
                                "endTimeHour": 24, "limitCount": 5}])");
    }

    /// On to the next Wednesday at ten, Korean time, which the hours below count from.
    void GoToWednesdayTen() {
        const DateTime kst = Clock::UtcNow() + KST_OFFSET;
        DateTime target = kst.Date() + TimeSpan::FromHours(TEST_HOUR);
        // The target must lie strictly ahead, as the clock is only moved forward. From Wednesday
        // 09:00 it moves one hour; from Wednesday 10:00 exactly it moves seven days.
        while (target <= kst || target.DayOfWeek() != DayOfWeek::Wednesday) {
            target = target.AddDays(1);
        }
        // Both times carry the nine-hour offset, so it cancels out and the difference fits the UTC
        // clock.
        WallClock().Advance(target - kst);
    }

    HotTimeRequests HotTime() { return CloudOf(ann).Of<HotTimeRequests>(); }
    HotTimeDto Status() { return Await(HotTime().GetHotTimeStatus({})); }
    HotTimeDto Start() { return Await(HotTime().HotTimeStart({})); }

    // Signed up before the constructor's body publishes the table, since members are initialised
    // first.
    const TestPlayer ann = SignUp("ann");
};

TEST_F(BackendHotTimesTest, TheOpenRowOfHighestPriorityIsOfferedAndTheLoadCarriesIt) {
    const HotTimeDto status = Status();
    ASSERT_TRUE(status.IsSuccess());
    EXPECT_EQ(status.buffTitle, "High");
    EXPECT_EQ(status.limitCount, LIMIT);
    EXPECT_EQ(status.usedCount, 0);
    EXPECT_FALSE(status.isActive);
    EXPECT_EQ(status.addGoldBuffValue, 20);
    EXPECT_TRUE(status.activeEndTime.empty());
    const ResponseGetIntegrated load = Await(CloudOf(ann).Of<IntegratedRequests>().RequestGetIntegrated({}));
    EXPECT_EQ(load.blessingEvent.buffTitle, "High");
}

TEST_F(BackendHotTimesTest, ABuffRunsItsDurationAndTheStartsAreCountedPerKoreanDay) {
    const HotTimeDto started = Start();
    ASSERT_TRUE(started.IsSuccess());
    EXPECT_TRUE(started.isActive);
    EXPECT_EQ(started.usedCount, 1);
    EXPECT_EQ(DateTime::Parse(started.activeEndTime) - DateTime::Parse(started.activeStartTime),
              TimeSpan::FromSeconds(DURATION_SECONDS));
    // Refused because the first buff still runs: one of the two starts is left, so the limit is
    // not the reason.
    EXPECT_FALSE(Start().IsSuccess());

    // Moves to the very end of the buff, which already counts as over.
    WallClock().Advance(TimeSpan::FromSeconds(DURATION_SECONDS));
    EXPECT_FALSE(Status().isActive);
    ASSERT_TRUE(Start().IsSuccess());
    WallClock().Advance(TimeSpan::FromSeconds(DURATION_SECONDS));
    // No buff runs now, so this refusal comes from the limit: both starts are used.
    EXPECT_FALSE(Start().IsSuccess());
    EXPECT_EQ(Status().usedCount, LIMIT);

    // A whole day on is another Korean date at whatever hour the test runs, so the count begins
    // again at 0.
    WallClock().Advance(TimeSpan::FromDays(1));
    EXPECT_EQ(Status().usedCount, 0);
    EXPECT_TRUE(Start().IsSuccess());
}

TEST_F(BackendHotTimesTest, NothingStartsWhenNoRowIsOpen) {
    Publish("hotTime", R"([{"hotTimeType": 0, "isActivated": true, "dayCheck": [false, false, false, false,
                            false, false, false], "startTimeHour": 0, "endTimeHour": 24, "limitCount": 3}])");
    // The row's own limit is 3, so 0 shows that no row is offered.
    EXPECT_EQ(Status().limitCount, 0);
    EXPECT_FALSE(Start().IsSuccess());
}

/// One row open on the days and from the hour to the hour given, by Korean time.
std::string RowOpen(bool wednesday, int startHour, int endHour) {
    // Fills the third of the seven dayCheck places, which is Wednesday's in a week counted from
    // Monday.
    const std::string day = wednesday ? "true" : "false";
    return R"([{"hotTimeType": 0, "buffTitle": "Only", "isActivated": true, "dayCheck": [true, true, )" +
           day + R"(, true, true, true, true], "startTimeHour": )" + std::to_string(startHour) +
           R"(, "endTimeHour": )" + std::to_string(endHour) + R"(, "durationSecond": 60, "limitCount": 3}])";
}

TEST_F(BackendHotTimesTest, ARowIsOpenOnItsDaysFromItsFirstHourToBeforeItsLast) {
    GoToWednesdayTen();
    struct Case {
        bool wednesday;
        int startHour;
        int endHour;
        bool open;
    };
    // At ten, 10-11 is open because the first hour counts, and 9-10 is closed because the last
    // does not. 11-12 has yet to open, and 0-24 fails by its day alone.
    const Case cases[] = {
        {true, 10, 11, true}, {true, 9, 10, false}, {true, 11, 12, false}, {false, 0, 24, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.startHour) + "-" + std::to_string(c.endHour));
        Publish("hotTime", RowOpen(c.wednesday, c.startHour, c.endHour));
        EXPECT_EQ(Status().limitCount > 0, c.open);
    }
}

TEST_F(BackendHotTimesTest, TheFirstRowsBuffRunsAndMayStartAgainTheMomentItEnds) {
    Publish("hotTime", RowOpen(true, 0, 24));
    ASSERT_TRUE(Start().IsSuccess());
    EXPECT_TRUE(Status().isActive);
    EXPECT_EQ(Status().buffTitle, "Only");
    WallClock().Advance(TimeSpan::FromSeconds(60));
    EXPECT_TRUE(Start().IsSuccess());
}

TEST_F(BackendHotTimesTest, TheEventRowsTakeOverOnlyWithinTheirPeriodFromItsFirstMoment) {
    Publish("hotTimeEvent", R"([{"hotTimeType": 1, "buffTitle": "Festival", "isActivated": true,
                                 "dayCheck": [true, true, true, true, true, true, true], "startTimeHour": 0,
                                 "endTimeHour": 24, "limitCount": 1}])");
    GoToWednesdayTen();
    // Read after the clock has moved, and in Korean time, in which the period's bounds are
    // written.
    const DateTime now = Clock::UtcNow() + KST_OFFSET;
    // Publishes a period with the given bounds and returns the title then offered, so each check
    // below replaces the period before it.
    const auto period = [this](DateTime start, DateTime end) {
        Publish("hotTimeDurationData", R"({"isHotTimeEventActivate": true, "startEventTime": ")" +
                                           start.ToString("s") + R"(", "endEventTime": ")" +
                                           end.ToString("s") + R"("})");
        return Status().buffTitle;
    };
    const TimeSpan second = TimeSpan::FromSeconds(1);
    const TimeSpan day = TimeSpan::FromDays(1);
    EXPECT_EQ(period(now, now + day), "Festival");
    // Each call lets the clock run on a little, so the end is a second away.
    EXPECT_EQ(period(now - day, now + second), "Festival");
    // The period starts a second from now, so the regular table's row is still offered although
    // the event is activated.
    EXPECT_EQ(period(now + second, now + day), "High");
    EXPECT_EQ(period(now - day, now - second), "High");
}

}  // namespace
}  // namespace ember::backend
