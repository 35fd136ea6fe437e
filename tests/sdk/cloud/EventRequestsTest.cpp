/*
 * Compares requests from three small groups with their expected text, and reads one scripted
 * reward. The groups differ in their habits: special mission and tracking paths have no closing
 * slash, the accumulate events do, and tracking uses POST even to read.
 */
#include <gmock/gmock.h>

#include "sdk/cloud/app_tracking/AppTrackingRequests.h"
#include "sdk/cloud/consume_event/ConsumeEventRequests.h"
#include "sdk/cloud/special_mission/SpecialMissionRequests.h"
#include "tests/support/CloudTest.h"

namespace ember::vantel {
namespace {

/// The special mission, app tracking and accumulate event requests: their verbs, paths and bodies.
class EventRequestsTest : public CloudTest {
protected:
    SpecialMissionRequests mission = cloud.Of<SpecialMissionRequests>();
    AppTrackingRequests tracking = cloud.Of<AppTrackingRequests>();
    ConsumeEventRequests events = cloud.Of<ConsumeEventRequests>();
};

// The three writes need no data from the caller, yet each sends {} as its body.
TEST_F(EventRequestsTest, OnlyTheMissionsReadIsAGetAndItsWritesPostAnEmptyObject) {
    ExpectSent(mission.AsyncSpecialMissionData({}), "GET /special-mission/7");
    ExpectSent(mission.AsyncStartSpecialMission({}), "POST /special-mission/7/start", "{}");
    ExpectSent(mission.AsyncSpecialMissionExtendTimeLimit({}), "POST /special-mission/7/extend", "{}");
    ExpectSent(mission.AsyncGetSpecialMissionReward({}), "POST /special-mission/7/receive/reward", "{}");
}

TEST_F(EventRequestsTest, TheTrackingReadIsASignedPostAndTheAnswerIsABoolean) {
    // Reading the approval is a POST to the bare path, and changing it goes to /update. A false
    // approval is written out explicitly, so a refusal differs from a missing value.
    ExpectSent(tracking.AsyncAppTrackingApproval({}), "POST /app-tracking-approval/7", "{}");
    ExpectSent(tracking.RequestAppTrackingApproval(false, {}), "POST /app-tracking-approval/7/update",
               R"({"approval":false})");
    ExpectSent(tracking.RequestAppTrackingApproval(true, {}), "POST /app-tracking-approval/7/update",
               R"({"approval":true})");
}

TEST_F(EventRequestsTest, TheAccumulateEventsUseTheirOwnPathsEndingInASlash) {
    ExpectSent(events.RequestConsumeEventInfo({}), "GET /accumulate-consume-event/7/");
    ExpectSent(events.RequestAmountEventInfo({}), "GET /accumulate-amount-event/7/");
    // The two rewards have the same body keys and differ just in their path, consume or amount.
    // Separate ids, 3 and 12 against 4 and 13, would reveal swapped arguments.
    ExpectSent(events.RequestConsumeEventGetReward(3, 12, {}),
               "POST /accumulate-consume-event/7/receive/reward/", R"({"eventId":3,"missionId":12})");
    ExpectSent(events.RequestAmountEventGetReward(4, 13, {}),
               "POST /accumulate-amount-event/7/receive/reward/", R"({"eventId":4,"missionId":13})");
}

// The bundle's mailType of 3 neither drops the entry nor fails the parse; the number is kept for
// the caller to interpret.
TEST_F(EventRequestsTest, AMissionRewardOfAnyMailTypeIsReadLikeAnyOther) {
    network->Answer("/special-mission/7/receive/reward",
                    R"({"receivedBundles": [{"itemId": 4, "itemCount": 1, "mailType": 3}]})");
    const ResponseGetSpecialMissionRewardDto reward = Await(mission.AsyncGetSpecialMissionReward({}));
    ASSERT_EQ(reward.receivedBundles.size(), 1U);
    EXPECT_EQ(reward.receivedBundles[0].mailType, 3);
}

}  // namespace
}  // namespace ember::vantel
