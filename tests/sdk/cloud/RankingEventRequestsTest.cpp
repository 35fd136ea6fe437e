/*
 * Checks the ranking event requests: reads that carry their values in the query, writes that carry
 * them in a JSON body, and the records read from the answers. Request objects come from the cloud
 * of the fixture, and canned answers are chosen by a piece of the path. A refusal arrives as a
 * code inside the returned record, so callers must look at successCode. The last test needs no
 * network, since it builds a progress record by hand.
 */
#include <gtest/gtest.h>

#include "sdk/cloud/ranking_events/RankingEventRequests.h"
#include "tests/support/CloudTest.h"

namespace ember::vantel {
namespace {

class RankingEventRequestsTest : public CloudTest {
protected:
    RankingEventRequests events = cloud.Of<RankingEventRequests>();
};

TEST_F(RankingEventRequestsTest, TheReadsPutTheirValuesIntoThePath) {
    ExpectSent(events.RequestGetPlayAbleRankingEvent(0, 4, {}),
               "GET /ranking-event/7/playable/list?start=0&length=4");
    ExpectSent(events.RequestGetMissionRank(3, 0, 99, {}),
               "GET /ranking-event/7/rank/mission?eventId=3&start=0&stop=99");
    // The two sevens are unrelated: the one in the path is the character, the one in the query is
    // the event passed in.
    ExpectSent(events.RequestGetMissionProcess(7, {}), "GET /ranking-event/7/status/mission?eventId=7");
    ExpectSent(events.RequestGetRankingEventShopProduct({}), "GET /ranking-event/7/purchase");
    ExpectSent(events.RequestGetRankingEventRedGemShopProduct({}), "GET /ranking-event/7/purchase/redgem");
}

TEST_F(RankingEventRequestsTest, TheWritesSendTheirKeysInOrderAndWholeNumbers) {
    // The mission type goes out as its number, SummonEvent as 11. Both amounts lie above the
    // 32-bit range and must be written in full, without an exponent or quotes.
    ExpectSent(
        events.RequestPostClearMission(RankingEventMissionType::SummonEvent, 5000000000, 5000000001, {}),
        "POST /ranking-event/7/clear/mission",
        R"({"missionType":11,"processAmount":5000000000,"totalProcessAmount":5000000001})");
    // An index of -1 is passed on unchanged and not rejected before sending.
    ExpectSent(events.RequestPostReceiveMissionReward(7, -1, {}), "POST /ranking-event/7/reward/mission",
               R"({"eventId":7,"missionIndex":-1})");
    ExpectSent(events.RequestPostPurchaseRankingEventItemShop(4, 1, {}),
               "POST /ranking-event/7/purchase/shop", R"({"productId":4,"count":1})");
    ExpectSent(events.RequestPostPurchaseRankingEventRedGemShop(4, 3, {}),
               "POST /ranking-event/7/purchase/shop/redgem", R"({"productId":4,"count":3})");
}

TEST_F(RankingEventRequestsTest, TheAnswersReadTheirListsAndARefusalKeepsItsCode) {
    network->Answer("/status/mission", R"({"successCode":0,"missions":[{"missionIndex":1,"usedAmount":3,
        "hasRewarded":true}]})");
    const ResponseGetRankingEventMissionProcess process = Await(events.RequestGetMissionProcess(7, {}));
    ASSERT_EQ(process.missions.size(), 1u);
    EXPECT_TRUE(process.missions[0].hasRewarded);

    network->Answer("/playable/list", R"({"successCode":0,"eventList":[{"eventId":2,"rotationId":5,
        "eventUuid":"u-1","startedTime":"2026-01-01T00:00:00Z"}]})");
    const ResponseGetPlayAbleRankingEvent playable = Await(events.RequestGetPlayAbleRankingEvent(0, 4, {}));
    ASSERT_EQ(playable.eventList.size(), 1u);
    EXPECT_EQ(playable.eventList[0].eventUuid, "u-1");

    // A non-zero code is handed back in the record and does not throw, so awaiting without an
    // exception does not yet mean that the mission was cleared.
    network->Answer("/clear/mission", R"({"successCode":1})");
    EXPECT_EQ(Await(events.RequestPostClearMission(RankingEventMissionType::NormalStageClear, 1, 1, {}))
                  .successCode,
              1);
}

TEST(RankingEventRecordsTest, AMissionMadeForARowBeyondTheListHasNoProgress) {
    // The constructor takes index, used amount and rewarded flag in this order; a row with no
    // entry from the server can be shown with zero progress.
    const RankingEventMissionProcessDto mission(2, 0, false);
    EXPECT_EQ(mission.missionIndex, 2);
    EXPECT_EQ(mission.usedAmount, 0);
    EXPECT_FALSE(mission.hasRewarded);
}

}  // namespace
}  // namespace ember::vantel
