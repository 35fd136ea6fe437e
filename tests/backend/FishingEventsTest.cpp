/*
 * Checks the fishing event from casting to its rewards: lures and their recharge, the gauge for
 * mythic casts, the daily jackpot, pass steps, quests, the shop, the ranking and the change of
 * season. The fixture publishes small tables with a single fish of each sort, so a cast's outcome
 * is known beforehand, and sets the clock to 01:00 of a Korean day. Tests make casts through the
 * cloud requests, move the clock and compare the returned state, mails and balances. Hours added
 * to the clock are meant from that 01:00 start, which decides whether a cast meets an open or a
 * settling day.
 */
#include <gmock/gmock.h>

#include <utility>
#include <vector>

#include "backend/common/Contenders.h"
#include "backend/common/Currencies.h"
#include "engine/base/Clock.h"
#include "sdk/cloud/fishing_event/FishingEventRequests.h"
#include "tests/support/BackendTest.h"

namespace ember::backend {
namespace {

using namespace vantel;

// This and CHARGE_SECONDS repeat lureMax and lureChargeTimeSec of the table published below, so
// they have to change together.
constexpr int LURE_MAX = 4;
constexpr int CHARGE_SECONDS = 600;
constexpr int NORMAL = 0;
constexpr int MYTHIC = 1;
constexpr int EXPERT = 0;
constexpr int SYNCED_GEM = 20300;
// This and the next two are the codes by which a refused cast tells its reason; an accepted
// request answers 0.
constexpr int NO_LURES = 4;
constexpr int SETTLING = 2;
constexpr int NOT_FULL = 5;
/// What the game's pass and quest pages claim: every reward that waits.
constexpr int EVERYTHING_WAITING = -1;

/// A small event: four lures, a fish that fills half the gauge, one mythic fish, two pass steps of two lures
/// each and a bonus for every lure beyond, a quest of two casts and one product.
class BackendFishingEventsTest : public BackendTest {
protected:
    BackendFishingEventsTest() : BackendTest(40) {
        Publish("currencyData", R"([{"key": 20300, "isSync": true}])");
        // Each bundle holds a different item, so a test can tell from the item which reward was
        // paid: bundle 1 gives five of 101, bundle 2 seven of 102 and bundle 3 one of 103.
        Publish("mailBundleData",
                R"([{"id": 0, "isGroup": true, "bundleGroup": "[]"},
                    {"id": 1, "isGroup": false, "bundle": "{\"itemId\": 101, \"itemCount\": 5}"},
                    {"id": 2, "isGroup": false, "bundle": "{\"itemId\": 102, \"itemCount\": 7}"},
                    {"id": 3, "isGroup": false, "bundle": "{\"itemId\": 103, \"itemCount\": 1}"}])");
        // The zero jackpotBonusRate keeps the bonus out of the jackpot, so a winner gets bundle 2
        // alone unless a test publishes another rate.
        Publish("fishingEventConstData",
                R"({"lureMax": 4, "lureChargeTimeSec": 600, "requireLureCnt": 1, "lurePerBonusPassReward": 1,
                    "maxBonusPassRewardCnt": 1, "bonusRewardPassMailBundleId": 3, "expertPassCostKey": 20300,
                    "expertPassCostAmount": 30, "masterPassCostKey": 20300, "masterPassCostAmount": 90,
                    "jackpotDefaultRewardMailBundleId": 2, "jackpotBonusRewardMailBundleId": 3,
                    "jackpotFailRewardMailBundleId": 1, "jackpotBonusRate": 0})");
        // With one row in the table, every normal cast lands this fish: 10 points, half the gauge
        // and bundle 1.
        Publish("fishingEventNormalLootData",
                R"([{"id": 1, "point": 10, "rate": 1, "gauge": 50, "rewardMailBundleId": 1}])");
        Publish("fishingEventMythicLootData",
                R"([{"id": 1, "point": 100, "rate": 1, "jackpotPoint": 5, "rewardMailBundleId": 2}])");
        // The missionValue of each step is a running total: step 2 is reached with the fourth
        // lure, not with four lures after step 1.
        Publish("fishingEventPassData",
                R"([{"id": 1, "level": 1, "missionValue": 2, "freeRewardMailBundleId": 1,
                     "exportRewardMailBundleId": 2, "masterRewardMailBundleId": 3},
                    {"id": 2, "level": 2, "missionValue": 4, "freeRewardMailBundleId": 1,
                     "exportRewardMailBundleId": 2, "masterRewardMailBundleId": 3}])");
        Publish("fishingEventMissionData",
                R"([{"id": 1, "questType": 9, "questValue": 2, "rewardMailBundleId": 3}])");
        // The minPoint of 10 is exactly what one normal cast earns, so a single cast opens the
        // product to its buyer.
        Publish("fishingEventStoreData",
                R"([{"id": 1, "isService": true, "mailBundleId": 1, "minPoint": 10, "priceCurrencyId": 20300,
                     "priceCurrencyAmount": 10, "sellCount": 1, "sellType": 1}])");
        // An hour into a Korean day, which the first call makes the first fishing day.
        WallClock().SetUtcNow(Contenders::KoreanDayStart(Clock::UtcNow()) + TimeSpan::FromHours(25));
    }

    static FishingEventRequests EventOf(const TestPlayer& player) {
        return CloudOf(player).Of<FishingEventRequests>();
    }

    ResponseFishingEventDto StateOf(const TestPlayer& player) {
        return Await(EventOf(player).AsyncFishingEventData({}));
    }

    ResponesFishingEventFishingResult Cast(const TestPlayer& player, int type = NORMAL) {
        return Await(EventOf(player).AsyncFishingEventFishing(type, {}));
    }

    // Both characters sign up before the constructor's body publishes the tables and sets the
    // clock.
    const TestPlayer ann = SignUp("ann");
    const TestPlayer bob = SignUp("bob");
};

TEST_F(BackendFishingEventsTest, AFreshBackendFishesItsFirstDayWithAFullStoreOfLures) {
    const ResponseFishingEventDto state = StateOf(ann);
    ASSERT_TRUE(state.IsSuccess());
    // These parts of the answer may be absent, so they are checked before they are dereferenced
    // below.
    ASSERT_TRUE(state.seasonInfo && state.lureInfo && state.characterInfo);
    EXPECT_EQ(state.seasonInfo->seasonId, 1);
    ASSERT_FALSE(state.seasonInfo->fishingSeasons.empty());
    const DateTime firstDay = DateTime::Parse(state.seasonInfo->fishingSeasons.front().startTime);
    const DateTime firstEnd = DateTime::Parse(state.seasonInfo->fishingSeasons.front().endTime);
    // The first listed day has to hold the present moment, or a fresh backend could not be fished
    // at once.
    EXPECT_LE(firstDay, Clock::UtcNow());
    EXPECT_GE(firstEnd, Clock::UtcNow());
    EXPECT_EQ(state.lureInfo->currencyKey, 20245);
    EXPECT_EQ(state.lureInfo->amount, LURE_MAX);
    EXPECT_EQ(state.characterInfo->fishingPercent, 0);
}

TEST_F(BackendFishingEventsTest, ACastSpendsALureAndTheLuresComeBackWithTime) {
    const ResponesFishingEventFishingResult first = Cast(ann);
    ASSERT_TRUE(first.IsSuccess());
    EXPECT_EQ(first.lureInfo->amount, LURE_MAX - 1);
    EXPECT_EQ(first.characterInfo->accFishingPoint, 10);
    EXPECT_EQ(first.characterInfo->fishingPercent, 50);
    ASSERT_EQ(first.rewardMailBundles.size(), 1U);
    EXPECT_EQ(first.rewardMailBundles.front().itemId, 101);
    // One lure is already spent, so the loop starts at 1 and three more casts empty the store of
    // four.
    for (int cast = 1; cast < LURE_MAX; ++cast) {
        ASSERT_TRUE(Cast(ann).IsSuccess());
    }
    const ResponesFishingEventFishingResult empty = Cast(ann);
    EXPECT_EQ(empty.successCode, NO_LURES);
    ASSERT_TRUE(empty.lureInfo);
    EXPECT_EQ(empty.lureInfo->amount, 0) << "a refusal still tells the lures left";
    EXPECT_EQ(StateOf(ann).characterInfo->accFishingPoint, 4 * 10) << "the refused cast caught nothing";

    // Two charge times of 600 seconds bring back two lures. The added second keeps the check clear
    // of the exact edge.
    WallClock().Advance(TimeSpan::FromSeconds(2 * CHARGE_SECONDS + 1));
    EXPECT_EQ(StateOf(ann).lureInfo->amount, 2);
    // Six hours are 36 charge times, far more than the two lures still lacking, so only the limit
    // keeps the amount at four.
    WallClock().Advance(TimeSpan::FromHours(6));
    EXPECT_EQ(StateOf(ann).lureInfo->amount, LURE_MAX) << "never beyond the most";

    WallClock().Advance(TimeSpan::FromSeconds(CHARGE_SECONDS - 1));
    EXPECT_EQ(StateOf(ann).lureInfo->amount, LURE_MAX);
    ASSERT_TRUE(Cast(ann).IsSuccess());
    // The store was full for 599 seconds before the cast and has been short for two since. Were
    // the full time counted, 601 seconds would already have returned the lure.
    WallClock().Advance(TimeSpan::FromSeconds(2));
    EXPECT_EQ(StateOf(ann).lureInfo->amount, LURE_MAX - 1) << "a full store's charge waits from the cast";
}

TEST_F(BackendFishingEventsTest, AMythicCastNeedsAFullGaugeAndItsDayJackpotGoesToTheOnlyEntrant) {
    // The gauge is still empty here, so the refusal is about the gauge and not about lures, of
    // which all four remain.
    EXPECT_EQ(Cast(ann, MYTHIC).successCode, NOT_FULL);
    // Each normal cast adds 50 to the gauge, so two fill it for the mythic cast.
    ASSERT_TRUE(Cast(ann).IsSuccess());
    ASSERT_TRUE(Cast(ann).IsSuccess());
    const ResponesFishingEventFishingResult mythic = Cast(ann, MYTHIC);
    ASSERT_TRUE(mythic.IsSuccess());
    EXPECT_TRUE(mythic.isMythicFishing);
    EXPECT_EQ(mythic.obtainFishId, 0);
    EXPECT_EQ(mythic.characterInfo->fishingPercent, 0);
    EXPECT_EQ(mythic.characterInfo->dailyJackpotPoint, 5);
    // Bob's normal cast leaves ann the only entrant, which makes the winner of the draw certain.
    ASSERT_TRUE(Cast(bob).IsSuccess()) << "a cast without a mythic fish enters no jackpot";

    const size_t mails = MailCountOf(ann);
    // From 01:00 this leads to 22:00 of the same Korean day, when casts are refused while the day
    // settles and the jackpot can already be read.
    WallClock().Advance(TimeSpan::FromHours(21));
    EXPECT_EQ(Cast(ann).successCode, SETTLING);
    const ResponseFishingEventJackpotResult result = Await(EventOf(ann).AsyncFishingEventJackpotResult({}));
    EXPECT_TRUE(result.isWin);
    EXPECT_THAT(result.rewardedBundles, testing::ElementsAre(testing::Field(&MailBundleDto::itemId, 102)));
    const ResponseFishingEventDto jackpot = Await(EventOf(bob).AsyncFishingEventJackpot({}));
    ASSERT_TRUE(jackpot.history && jackpot.history->size() == 1);
    EXPECT_EQ(jackpot.history->front().characterId, ann.characterId);
    // The result and the history have both been read by now, and the count is compared with the
    // one taken before the draw, so a mail sent on each reading would show.
    EXPECT_EQ(MailCountOf(ann), mails + 1) << "mailed once, however often it is read";
    EXPECT_FALSE(Await(EventOf(bob).AsyncFishingEventJackpotResult({})).isWin);
}

TEST_F(BackendFishingEventsTest, TheJackpotBonusGrowsWithTheSeasonsFishPointsInWholeSteps) {
    // This replaces the whole table, so it repeats the values the casts and the jackpot use and
    // leaves out the pass settings, which this test does not touch. It has to come before the
    // first cast so that one set of rules holds throughout.
    Publish(
        "fishingEventConstData",
        R"({"lureMax": 4, "lureChargeTimeSec": 600, "requireLureCnt": 1, "jackpotDefaultRewardMailBundleId": 2,
                "jackpotBonusRewardMailBundleId": 3, "jackpotFailRewardMailBundleId": 1, "jackpotBonusRate": 0.02})");
    ASSERT_TRUE(Cast(ann).IsSuccess());
    ASSERT_TRUE(Cast(ann).IsSuccess());
    ASSERT_TRUE(Cast(ann, MYTHIC).IsSuccess());
    // Bob's cast raises the bonus although he is not in the draw: ann has 10 + 10 + 100 points,
    // and his 10 make it 130.
    ASSERT_TRUE(Cast(bob).IsSuccess());
    WallClock().Advance(TimeSpan::FromHours(21));
    // 130 fish points at 0.02 are 2.6 bonuses: two.
    const ResponseFishingEventDto jackpot = Await(EventOf(bob).AsyncFishingEventJackpot({}));
    ASSERT_TRUE(jackpot.history && jackpot.history->size() == 1);
    // Bundle 3 holds one item, so two bonuses appear as a single entry with a count of 2.
    EXPECT_THAT(jackpot.history->front().bonusRewardBundles,
                testing::ElementsAre(testing::Field(&MailBundleDto::itemCount, 2)));
    const ResponseFishingEventJackpotResult won = Await(EventOf(ann).AsyncFishingEventJackpotResult({}));
    // First comes the default reward, seven of item 102, and then the two bonus items.
    EXPECT_THAT(won.rewardedBundles, testing::ElementsAre(testing::Field(&MailBundleDto::itemCount, 7),
                                                          testing::Field(&MailBundleDto::itemCount, 2)))
        << "the result shows the bonus as often as it was mailed";
}

TEST_F(BackendFishingEventsTest, PassStepsAndQuestsAreCountedFromTheCastsAndTakenOnce) {
    EXPECT_FALSE(Await(EventOf(ann).AsyncFishingEventPassReward(1, {})).IsSuccess()) << "not yet cleared";
    EXPECT_FALSE(Await(EventOf(ann).AsyncFishingEventQuestReward(1, {})).IsSuccess());
    // Two casts meet both the first pass step and the quest, each of which asks for 2.
    ASSERT_TRUE(Cast(ann).IsSuccess());
    ASSERT_TRUE(Cast(ann).IsSuccess());

    const ResponseFishingEventPassReward free = Await(EventOf(ann).AsyncFishingEventPassReward(1, {}));
    ASSERT_TRUE(free.IsSuccess());
    EXPECT_THAT(free.rewardedBundles, testing::ElementsAre(testing::Field(&MailBundleDto::itemId, 101)));
    EXPECT_TRUE(free.fishingPassInfo->fishingPass.at(0).isFreePassRewarded);
    EXPECT_FALSE(Await(EventOf(ann).AsyncFishingEventPassReward(1, {})).IsSuccess()) << "taken once";

    EXPECT_NE(Await(EventOf(ann).AsyncFishingEventPassPurchase(EXPERT, {})).successCode, 0) << "unpaid";
    // Exactly the price of the expert pass, so the purchase leaves a balance of zero.
    GiveItem(ann, SYNCED_GEM, 30);
    EXPECT_EQ(Await(EventOf(ann).AsyncFishingEventPassPurchase(EXPERT, {})).successCode, 0);
    EXPECT_EQ(Balance(ann, SYNCED_GEM), 0);
    EXPECT_NE(Await(EventOf(ann).AsyncFishingEventPassPurchase(EXPERT, {})).successCode, 0) << "held";
    // The step whose free reward was taken can be claimed again once the expert pass is held. It
    // then pays only the expert track, item 102, and not the free item a second time.
    const ResponseFishingEventPassReward expert = Await(EventOf(ann).AsyncFishingEventPassReward(1, {}));
    EXPECT_THAT(expert.rewardedBundles, testing::ElementsAre(testing::Field(&MailBundleDto::itemId, 102)));

    const ResponseFishingEventQuestReward quest = Await(EventOf(ann).AsyncFishingEventQuestReward(1, {}));
    ASSERT_TRUE(quest.IsSuccess());
    EXPECT_TRUE(quest.quest->at(0).isRewarded);
    EXPECT_FALSE(Await(EventOf(ann).AsyncFishingEventQuestReward(1, {})).IsSuccess());

    ASSERT_TRUE(Cast(ann).IsSuccess());
    ASSERT_TRUE(Cast(ann).IsSuccess());
    // The fourth cast only just reaches step 2, and bonuses count lures beyond it, so none is due
    // yet.
    EXPECT_EQ(StateOf(ann).fishingPassInfo->receivableBonusRewardCount, 0) << "at the last step";
    // All four lures are spent, so two charge times must pass before the next two casts.
    WallClock().Advance(TimeSpan::FromSeconds(2 * CHARGE_SECONDS));
    ASSERT_TRUE(Cast(ann).IsSuccess());
    ASSERT_TRUE(Cast(ann).IsSuccess());
    // Casts five and six would earn one bonus each, but maxBonusPassRewardCnt holds them at one.
    EXPECT_EQ(StateOf(ann).fishingPassInfo->receivableBonusRewardCount, 1) << "two lures beyond, at most one";
    const ResponseFishingEventPassReward bonus = Await(EventOf(ann).AsyncFishingEventPassBonusReward({}));
    ASSERT_TRUE(bonus.IsSuccess());
    EXPECT_EQ(bonus.rewardedBundles.size(), 1U);
    EXPECT_FALSE(Await(EventOf(ann).AsyncFishingEventPassBonusReward({})).IsSuccess());
}

TEST_F(BackendFishingEventsTest, AClaimOfEveryPassStepOrQuestTakesAllThatWaitAndThenNothing) {
    // Four casts clear both pass steps, at 2 and 4 lures, and the quest of two casts as well.
    for (int cast = 0; cast < LURE_MAX; ++cast) {
        ASSERT_TRUE(Cast(ann).IsSuccess());
    }
    const ResponseFishingEventPassReward steps =
        Await(EventOf(ann).AsyncFishingEventPassReward(EVERYTHING_WAITING, {}));
    ASSERT_TRUE(steps.IsSuccess());
    // One entry for each step, though the item is the same. Without a bought pass the expert and
    // master rewards stay out.
    EXPECT_THAT(steps.rewardedBundles, testing::ElementsAre(testing::Field(&MailBundleDto::itemId, 101),
                                                            testing::Field(&MailBundleDto::itemId, 101)))
        << "the free track of both cleared steps";
    EXPECT_TRUE(steps.fishingPassInfo->fishingPass.at(1).isFreePassRewarded);
    // When nothing waits, claiming everything is a failure and not an empty success.
    EXPECT_FALSE(Await(EventOf(ann).AsyncFishingEventPassReward(EVERYTHING_WAITING, {})).IsSuccess());

    const ResponseFishingEventQuestReward quests =
        Await(EventOf(ann).AsyncFishingEventQuestReward(EVERYTHING_WAITING, {}));
    ASSERT_TRUE(quests.IsSuccess());
    EXPECT_THAT(quests.rewardedBundles, testing::ElementsAre(testing::Field(&MailBundleDto::itemId, 103)));
    EXPECT_TRUE(quests.quest->at(0).isRewarded);
    EXPECT_FALSE(Await(EventOf(ann).AsyncFishingEventQuestReward(EVERYTHING_WAITING, {})).IsSuccess());
}

TEST_F(BackendFishingEventsTest, TheShopSellsWithinItsLimitToThoseWithTheFishingPoints) {
    // Ann can pay from the start, so the first refusal below comes from her lack of fishing
    // points.
    GiveItem(ann, SYNCED_GEM, 100);
    EXPECT_NE(Await(EventOf(ann).AsyncFishingEventProductPurchase(1, 1, {})).successCode, 0) << "no points";
    ASSERT_TRUE(Cast(ann).IsSuccess());
    // Counted after the cast, so that the comparison below sees only what the purchases mailed.
    const size_t mails = MailCountOf(ann);
    // Two at once exceed the sellCount of 1. The whole request is refused, and no single item is
    // sold in its place, as the next purchase shows.
    EXPECT_NE(Await(EventOf(ann).AsyncFishingEventProductPurchase(1, 2, {})).successCode, 0) << "beyond";
    EXPECT_EQ(Await(EventOf(ann).AsyncFishingEventProductPurchase(1, 1, {})).successCode, 0);
    EXPECT_EQ(Balance(ann, SYNCED_GEM), 90);
    EXPECT_EQ(MailCountOf(ann), mails + 1);
    EXPECT_NE(Await(EventOf(ann).AsyncFishingEventProductPurchase(1, 1, {})).successCode, 0) << "sold out";
    const ResponseFishingEventDto products = Await(EventOf(ann).AsyncFishingEventProduct({}));
    // Only the accepted purchase is counted; the refused ones leave no trace.
    EXPECT_EQ(products.product->at(0).purchaseCount, 1);
}

TEST_F(BackendFishingEventsTest, APurchaseCountPastTheLimitIsRefusedHoweverLarge) {
    // The greatest int, so adding even the one item already bought would pass the range of an int.
    // The limit has to hold for such a count too.
    const int count = std::numeric_limits<int>::max();
    backend->Operate([&](Context& context) {
        // Enough for both purchases, so a lack of money can't be the reason for the refusal. The
        // price of 10 * 2147483647 doesn't fit in 32 bits, hence the 64-bit factor.
        Currencies::Add(context, ann.characterId, SYNCED_GEM, int64_t{10} * count + 10);
    });
    ASSERT_TRUE(Cast(ann).IsSuccess());
    // One sale first, so that the great count is checked against a product already at its limit.
    ASSERT_EQ(Await(EventOf(ann).AsyncFishingEventProductPurchase(1, 1, {})).successCode, 0);
    EXPECT_NE(Await(EventOf(ann).AsyncFishingEventProductPurchase(1, count, {})).successCode, 0);
    EXPECT_EQ(Await(EventOf(ann).AsyncFishingEventProduct({})).product->at(0).purchaseCount, 1);
}

// The game sells a product of the fishing days up to the last day's end, its last moment included.
TEST_F(BackendFishingEventsTest, AProductOfTheFishingDaysSellsUntilTheLastDaysEndAndNotAfter) {
    // This product names no minPoint, and ann buys it without having cast, so only the time
    // decides whether it sells.
    Publish("fishingEventStoreData",
            R"([{"id": 1, "isService": true, "mailBundleId": 1, "priceCurrencyId": 20300,
                 "priceCurrencyAmount": 10, "productFinishType": 0}])");
    GiveItem(ann, SYNCED_GEM, 100);
    const DateTime lastEnd = DateTime::Parse(StateOf(ann).seasonInfo->fishingSeasons.back().endTime);
    // The two moments lie directly on either side of the limit: the end itself still sells, and
    // the next step after it does not.
    const std::vector<std::pair<DateTime, bool>> times{{lastEnd, true}, {lastEnd + TimeSpan(1), false}};
    for (const auto& [now, isSold] : times) {
        WallClock().SetUtcNow(now);
        const size_t mails = MailCountOf(ann);
        // Reading the mails takes a moment of the clock.
        WallClock().SetUtcNow(now);
        EXPECT_EQ(Await(EventOf(ann).AsyncFishingEventProductPurchase(1, 1, {})).successCode == 0, isSold)
            << now.ToString("o");
        // A refused purchase must mail nothing, and a sale exactly one mail.
        EXPECT_EQ(MailCountOf(ann), mails + (isSold ? 1 : 0)) << now.ToString("o");
    }
    EXPECT_EQ(Balance(ann, SYNCED_GEM), 90) << "only the sale paid";
}

TEST_F(BackendFishingEventsTest, TheRankingHoldsTheWorldsAnglersWhoFishByTheClock) {
    ASSERT_TRUE(Cast(ann).IsSuccess());
    WallClock().Advance(TimeSpan::FromHours(5));
    const ResponseFishingEventRankingDto board =
        Await(EventOf(ann).AsyncGetCharacterFishingEventRank(0, -1, {}));
    ASSERT_TRUE(board.IsSuccess());
    ASSERT_GE(board.ranking.size(), 2U) << "the world fishes too";
    // Starts at the second place because each entry is compared with the one before. Equal scores
    // are allowed, and ranks count from zero.
    for (size_t place = 1; place < board.ranking.size(); ++place) {
        EXPECT_GE(board.ranking[place - 1].score, board.ranking[place].score);
        EXPECT_EQ(board.ranking[place].rank, static_cast<int>(place));
    }
    ASSERT_TRUE(board.myRanking);
    EXPECT_EQ(board.myRanking->characterId, ann.characterId);
    // One normal cast of 10 points is all that ann has fished.
    EXPECT_EQ(board.myRanking->score, 10);

    WallClock().Advance(TimeSpan::FromHours(5));
    const ResponseFishingEventRankingDto later =
        Await(EventOf(ann).AsyncGetCharacterFishingEventRank(0, -1, {}));
    // No player casts between the two readings, so the higher score at the top comes from the
    // generated anglers.
    EXPECT_GT(later.ranking.front().score, board.ranking.front().score) << "they fish on";
    EXPECT_TRUE(Await(EventOf(ann).AsyncGetShockTroopFishingEventRank(0, -1, {})).IsSuccess());
}

TEST_F(BackendFishingEventsTest, TheSeasonsPlacesAreMailedOnceAfterItEnds) {
    // The first row covers the top place and the second those after it. Both pay bundle 3, so the
    // test needn't know where ann stands among the world's anglers.
    Publish("fishingEventSoloRankRewardData",
            R"([{"id": 1, "mailBundleIds": [3], "minRank": 0, "maxRank": 0},
                {"id": 2, "mailBundleIds": [3], "minRank": 1, "maxRank": -1}])");
    ASSERT_TRUE(Cast(ann).IsSuccess());
    // From 01:00 of the first day this leads to 23:00 of the seventh, the closing hours of the
    // season.
    WallClock().Advance(TimeSpan::FromDays(6) + TimeSpan::FromHours(22));
    // Pays for the expert pass in full, so the refusal that follows is due to the hour and not to
    // the price.
    GiveItem(ann, SYNCED_GEM, 30);
    EXPECT_NE(Await(EventOf(ann).AsyncFishingEventPassPurchase(EXPERT, {})).successCode, 0) << "closing";
    EXPECT_EQ(Cast(ann).successCode, SETTLING);
    // Another 28 hours lead to 03:00 of the ninth day, by which time the second season is under
    // way.
    WallClock().Advance(TimeSpan::FromDays(1) + TimeSpan::FromHours(4));
    EXPECT_EQ(StateOf(ann).seasonInfo->seasonId, 2);
    EXPECT_EQ(StateOf(bob).seasonInfo->seasonId, 2);
    // Ann's state is read a second time on purpose: were the places mailed on every reading, her
    // count would now be two above bob's.
    EXPECT_EQ(StateOf(ann).seasonInfo->seasonId, 2);
    // Bob never cast, so his count stands for the mails that both received, and the one more that
    // ann has is the reward for her place.
    EXPECT_EQ(MailCountOf(ann), MailCountOf(bob) + 1) << "only the one who fished has a place";
    EXPECT_EQ(StateOf(ann).lureInfo->amount, LURE_MAX) << "a new season starts afresh";
}

}  // namespace
}  // namespace ember::backend
