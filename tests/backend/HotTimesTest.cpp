#include <gmock/gmock.h>

#include "engine/base/Clock.h"
#include "sdk/cloud/hot_time/HotTimeRequests.h"
#include "sdk/cloud/integrated/IntegratedRecords.h"
#include "sdk/cloud/integrated/IntegratedRequests.h"
#include "tests/support/BackendTest.h"

namespace ember::backend {
namespace {

using namespace vantel;

constexpr int LIMIT = 2;
constexpr int DURATION_SECONDS = 600;

/// The hot time as the backend holds it: the open row's starts, counted per Korean day, each buff running for
/// its duration.
class BackendHotTimesTest : public BackendTest {
protected:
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

    HotTimeRequests HotTime() { return CloudOf(ann).Of<HotTimeRequests>(); }
    HotTimeDto Status() { return Await(HotTime().GetHotTimeStatus({})); }
    HotTimeDto Start() { return Await(HotTime().HotTimeStart({})); }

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
    EXPECT_FALSE(Start().IsSuccess());

    WallClock().Advance(TimeSpan::FromSeconds(DURATION_SECONDS));
    EXPECT_FALSE(Status().isActive);
    ASSERT_TRUE(Start().IsSuccess());
    WallClock().Advance(TimeSpan::FromSeconds(DURATION_SECONDS));
    EXPECT_FALSE(Start().IsSuccess());
    EXPECT_EQ(Status().usedCount, LIMIT);

    WallClock().Advance(TimeSpan::FromDays(1));
    EXPECT_EQ(Status().usedCount, 0);
    EXPECT_TRUE(Start().IsSuccess());
}

TEST_F(BackendHotTimesTest, NothingStartsWhenNoRowIsOpen) {
    Publish("hotTime", R"([{"hotTimeType": 0, "isActivated": true, "dayCheck": [false, false, false, false,
                            false, false, false], "startTimeHour": 0, "endTimeHour": 24, "limitCount": 3}])");
    EXPECT_EQ(Status().limitCount, 0);
    EXPECT_FALSE(Start().IsSuccess());
}

}  // namespace
}  // namespace ember::backend
