/*
 * Checks the fishing event in both directions: the requests for casting, rewards, purchases and
 * rankings, and the records read from their answers. The actions post JSON bodies, while rankings
 * carry their range in the query. Paths here end with a slash, and for rankings the query follows
 * that slash directly. Refusals and zero scores are expected to reach the caller unaltered.
 */
#include <gtest/gtest.h>

#include "sdk/cloud/fishing_event/FishingEventRequests.h"
#include "tests/support/CloudTest.h"

namespace ember::vantel {
namespace {

class FishingEventRequestsTest : public CloudTest {
protected:
    FishingEventRequests fishing = cloud.Of<FishingEventRequests>();
};

TEST_F(FishingEventRequestsTest, TheActionsPostTheirKeysAndTheBonusClaimAnEmptyObject) {
    ExpectSent(fishing.AsyncFishingEventFishing(1, {}), "POST /fishing-event/7/fishing/",
               R"({"fishingType":1})");
    ExpectSent(fishing.AsyncFishingEventQuestReward(4, {}), "POST /fishing-event/7/receive/reward/quest/",
               R"({"questId":4})");
    ExpectSent(fishing.AsyncFishingEventPassReward(3, {}),
               "POST /fishing-event/7/receive/reward/fishing-pass/", R"({"fishingPassDataId":3})");
    // The bonus claim takes no id, unlike the ordinary pass reward one level above it in the path,
    // and so posts {}.
    ExpectSent(fishing.AsyncFishingEventPassBonusReward({}),
               "POST /fishing-event/7/receive/reward/fishing-pass/bonus/", "{}");
    ExpectSent(fishing.AsyncFishingEventProductPurchase(2, 5, {}), "POST /fishing-event/7/product/purchase/",
               R"({"productId":2,"count":5})");
    // Buying the pass sends fishingPassType, whereas claiming its reward sends fishingPassDataId.
    // The two are different keys and not interchangeable.
    ExpectSent(fishing.AsyncFishingEventPassPurchase(1, {}), "POST /fishing-event/7/fishing-pass/purchase/",
               R"({"fishingPassType":1})");
}

TEST_F(FishingEventRequestsTest, TheReadsAndRankingsGoToTheirPathsWithTheQueryRightAfterTheSlash) {
    ExpectSent(fishing.AsyncFishingEventData({}), "GET /fishing-event/7/event-status/");
    ExpectSent(fishing.AsyncFishingEventQuest({}), "GET /fishing-event/7/quest/");
    ExpectSent(fishing.AsyncFishingEventPass({}), "GET /fishing-event/7/fishing-pass/");
    ExpectSent(fishing.AsyncFishingEventProduct({}), "GET /fishing-event/7/product/");
    // The range goes out as given, so a stop of -1 stays -1. The member ranking adds the shock
    // troop's id after the range.
    ExpectSent(fishing.AsyncGetCharacterFishingEventRank(0, -1, {}),
               "GET /fishing-event/7/rank/character/?start=0&stop=-1");
    ExpectSent(fishing.AsyncGetShockTroopFishingEventRank(0, -1, {}),
               "GET /fishing-event/7/rank/shock-troop/?start=0&stop=-1");
    ExpectSent(fishing.AsyncGetShockTroopMemberFishingEventRank(0, -1, 12, {}),
               "GET /fishing-event/7/rank/shock-troop/member/?start=0&stop=-1&shockTroopId=12");
    // Both jackpot calls send the same request. They differ in the record into which the answer is
    // read, so the path alone does not tell which one was used.
    ExpectSent(fishing.AsyncFishingEventJackpot({}), "GET /fishing-event/7/jackpot/");
    ExpectSent(fishing.AsyncFishingEventJackpotResult({}), "GET /fishing-event/7/jackpot/");
}

TEST_F(FishingEventRequestsTest, ARefusedCastComesBackWithItsLuresAndTheJackpotReadsAsEitherRecord) {
    // A refused cast still carries lureInfo, with an amount of 0 here. The code 4 therefore comes
    // back as a result and not as an exception, which would lose the lure count.
    network->Answer("/fishing/", R"({"successCode": 4, "lureInfo": {"currencyKey": 20245, "amount": 0}})");
    const ResponesFishingEventFishingResult cast = Await(fishing.AsyncFishingEventFishing(0, {}));
    EXPECT_EQ(cast.successCode, 4);
    ASSERT_TRUE(cast.lureInfo);
    EXPECT_EQ(cast.lureInfo->currencyKey, 20245);

    // One scripted answer serves both jackpot calls: the result record takes isWin from it and the
    // event record takes history.
    network->Answer("/jackpot/", R"({"isWin": true, "history": [{"dailySeasonId": 2, "nickname": "Ann"}],
                                    "rewardedBundles": [{"itemId": 102, "itemCount": 7}]})");
    EXPECT_TRUE(Await(fishing.AsyncFishingEventJackpotResult({})).isWin);
    const ResponseFishingEventDto jackpot = Await(fishing.AsyncFishingEventJackpot({}));
    // The history is optional, so its presence is tested before its size.
    ASSERT_TRUE(jackpot.history && jackpot.history->size() == 1);
    EXPECT_EQ(jackpot.history->front().nickname, "Ann");

    network->Answer("/rank/character/", R"({"myRanking": {"characterId": 7, "score": 0}, "ranking": []})");
    const ResponseFishingEventRankingDto board = Await(fishing.AsyncGetCharacterFishingEventRank(0, -1, {}));
    // A score of 0 does not make the player's own ranking absent; the entry stays present and the
    // score is not replaced.
    ASSERT_TRUE(board.myRanking);
    EXPECT_EQ(board.myRanking->score, 0) << "handed back as it came";
}

}  // namespace
}  // namespace ember::vantel
