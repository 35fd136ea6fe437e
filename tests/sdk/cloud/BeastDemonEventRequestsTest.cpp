/*
 * Pins down the verb, path and JSON body of the event calls, then checks how their answers turn
 * into records. ExpectSent compares a call with the request it produced, while Await with a
 * scripted answer covers the reading side. The 7 in the paths is not passed by the tests; it comes
 * with the requests object that the fixture creates.
 */
#include <gtest/gtest.h>

#include "sdk/cloud/beast_demon_event/BeastDemonEventRequests.h"
#include "tests/support/CloudTest.h"

namespace ember::vantel {
namespace {

class BeastDemonEventRequestsTest : public CloudTest {
protected:
    BeastDemonEventRequests event = cloud.Of<BeastDemonEventRequests>();
};

TEST_F(BeastDemonEventRequestsTest, TheActionsPostTheirKeysWithTheAmountAsAWholeNumber) {
    ExpectSent(event.AsyncBeastDemonEventStart({}), "POST /beast-demon-event/7/start", "{}");
    // The amount 5000000000 exceeds 32 bits and must be written digit by digit, neither cut off
    // nor turned into an exponent or a decimal.
    ExpectSent(event.AsyncBeastDemonEventQuestClear({}, 8, 5000000000),
               "POST /beast-demon-event/7/clear/quest", R"({"questType":8,"processAmount":5000000000})");
    ExpectSent(event.AsyncBeastDemonEventQuestReward({}, 3), "POST /beast-demon-event/7/receive/reward/quest",
               R"({"questId":3})");
    ExpectSent(event.AsyncBeastDemonEventPassReward({}, 4),
               "POST /beast-demon-event/7/receive/reward/summon-pass", R"({"summonPassDataId":4})");
    ExpectSent(event.AsyncBeastDemonEventProductPurchase({}, 2, 3),
               "POST /beast-demon-event/7/product/purchase", R"({"productId":2,"count":3})");
}

TEST_F(BeastDemonEventRequestsTest, TheReadsGoToTheirPathsWithoutAClosingSlash) {
    // These four paths have no closing slash, unlike the reads of the fishing event.
    ExpectSent(event.AsyncBeastDemonEventData({}), "GET /beast-demon-event/7/event-status");
    ExpectSent(event.AsyncBeastDemonEventDailyQuest({}), "GET /beast-demon-event/7/daily-quest");
    ExpectSent(event.AsyncBeastDemonEventSummonPass({}), "GET /beast-demon-event/7/summon-pass");
    ExpectSent(event.AsyncBeastDemonEventProduct({}), "GET /beast-demon-event/7/product");
}

// The quest has no successCode and reads as 0. Product 5 has 1 purchase against a sellCount of 1
// and a resetType of 1, so it is sold out. Product 6 has 4 purchases against 1, but its resetType
// of 0 means that no limit applies.
TEST_F(BeastDemonEventRequestsTest, AnEntryWithoutItsCodeReadsAsASuccessAndAPackageKnowsWhenItIsSoldOut) {
    network->Answer("/event-status", R"({"eventId": 2, "summonCount": 9,
        "quest": [{"id": 1, "questType": 8, "progressAmount": 3}],
        "product": [{"id": 5, "sellCount": 1, "purchaseCount": 1, "resetType": 1},
                    {"id": 6, "sellCount": 1, "purchaseCount": 4, "resetType": 0}]})");
    const ResponseBeastDemonEventDto state = Await(event.AsyncBeastDemonEventData({}));
    EXPECT_EQ(state.summonCount, 9);
    ASSERT_EQ(state.quest.size(), 1U);
    EXPECT_EQ(state.quest.front().successCode, 0);
    ASSERT_EQ(state.product.size(), 2U);
    EXPECT_TRUE(state.product[0].IsSoldOut());
    EXPECT_FALSE(state.product[1].IsSoldOut()) << "no limit";

    network->Answer("/receive/reward/quest", R"({"successCode": 3})");
    // A nonzero code is handed to the caller as data; awaiting it does not throw.
    EXPECT_EQ(Await(event.AsyncBeastDemonEventQuestReward({}, 1)).successCode, 3);
}

}  // namespace
}  // namespace ember::vantel
