/*
 * Plays through summon events by sending cloud requests against published tables while the wall
 * clock is moved to chosen moments. The fixture signs up one player, publishes a default set of
 * tables and hands out tickets; a test that needs other rows publishes the same table again, which
 * replaces the earlier one. A successCode of 0 means the request went through. Refusals are often
 * checked by their side effects as well, by comparing balances, mail counts and draw counts. Many
 * results depend on the order of steps, because a run's times have to be read while the run is
 * still listed and before the clock moves past it.
 */
#include <gmock/gmock.h>

#include <limits>

#include "engine/base/Clock.h"
#include "sdk/cloud/summon_events/SummonEventRequests.h"
#include "tests/support/BackendTest.h"

namespace ember::backend {
namespace {

using namespace vantel;
using testing::Each;
using testing::ElementsAre;
using testing::Field;
using testing::SizeIs;

// These are ids in summonEventData. Tests that publish the table again reuse the ids, so there the
// names no longer tell which event is running.
constexpr int LIVE = 1;
constexpr int ENDED = 2;
constexpr int WORLD_SIZE = 40;
// Must equal summonCostKey in the published event, where the number is written out inside the
// JSON.
constexpr int TICKET = 20280;
constexpr int TICKETS_AT_START = 100;
constexpr TimeSpan DAY = TimeSpan::FromDays(1);

/// The live event runs for a week from each character's first day and again after two days' rest; the other
/// ended long ago. The board has a common and a rare prize.
class BackendSummonEventsTest : public BackendTest {
protected:
    BackendSummonEventsTest() : BackendTest(WORLD_SIZE) {
        Publish("mailBundleData", R"([
            {"id": 0, "isGroup": false, "bundle": "{\"itemId\": 101, \"itemCount\": 5}"},
            {"id": 1, "isGroup": false, "bundle": "{\"itemId\": 102, \"itemCount\": 7}"},
            {"id": 2, "isGroup": false, "bundle": "{\"itemId\": 103, \"itemCount\": 1}"}])");
        // Event 1 keeps its pages open for 6 days, stays listed through day 7 and rests for 2, so
        // a new run begins 9 days after the previous one began. The tests step into each of these
        // stretches.
        Publish("summonEventData", R"([
            {"id": 1, "addPivotType": 3, "eventDurationDay": 7, "eventActiveDay": 6, "eventIntervalDay": 2,
             "isLoop": true, "isService": true, "summonCostKey": 20280, "summonCostValue": 1},
            {"id": 2, "addPivotType": 1, "isService": true, "fixedEventStartTime": "2020-01-01T00:00:00Z",
             "fixedEventFinishTime": "2020-01-10T00:00:00Z"}])");
        // Two rows mean two days of attendance; on a third day nothing is left to attend.
        Publish("summonEventAttendanceData", R"([
            {"id": 1, "summonEventId": 1, "dayIndex": 0, "mailBundleIds": [0]},
            {"id": 2, "summonEventId": 1, "dayIndex": 1, "mailBundleIds": [1]}])");
        // The chances add up to 100, so prize 6 comes about once in a hundred draws.
        Publish("summonEventSummonData", R"([
            {"id": 5, "summonEventId": 1, "summonChance": 99, "mailBundleIds": [0]},
            {"id": 6, "summonEventId": 1, "summonChance": 1, "mailBundleIds": [1]}])");
        Publish("summonEventMissionData", R"([
            {"id": 0, "summonEventId": 1, "missionValue": 10, "mailBundleIds": [2]},
            {"id": 1, "summonEventId": 1, "missionValue": 30, "mailBundleIds": [2]}])");
        // Product 1 sells twice a day, product 2 five at a time, and product 3 has a sale end in
        // the past, so the shop lists two. A productFinishType of 0 takes a product away when the
        // pages end; with 1 it stays until the event ends.
        Publish("summonEventShopProductData", R"([
            {"id": 1, "eventId": 1, "isService": true, "sellType": 1, "sellCount": 2, "mailBundleIds": [2],
             "productFinishType": 1},
            {"id": 2, "eventId": 1, "isService": true, "sellType": 0, "quantityPerPurchase": 5,
             "mailBundleIds": [1], "productFinishType": 0},
            {"id": 3, "eventId": 1, "isService": true, "sellEndTimeIsoString": "2020-01-01T00:00:00Z",
             "mailBundleIds": [1], "productFinishType": 1}])");
        // Ranks count from 0. The second band's maxRank of -1 leaves it open at the bottom, so
        // every place after the first has a reward.
        Publish("summonEventRankingRewardData", R"([
            {"id": 1, "eventId": 1, "minRank": 0, "maxRank": 0, "mailBundleIds": [1]},
            {"id": 2, "eventId": 1, "minRank": 1, "maxRank": -1, "mailBundleIds": [0]}])");
        // The best possible score follows from these values: 30 seconds allow 30 waves of 100
        // points, which makes 3000.
        Publish("summonEventDungeonData", R"([
            {"id": 1, "eventId": 1, "freeTryCount": 2, "adTryCount": 1, "scorePerWave": 100,
             "timeLimitSeconds": 30, "isService": true}])");
        // Here a maxScore of 0 means no upper end: 250 falls in the first band, 1000 and above in
        // the second.
        Publish("summonEventDungeonRewardByScoreData", R"([
            {"eventId": 1, "minScore": 0, "maxScore": 999, "mailBundleId": 0},
            {"eventId": 1, "minScore": 1000, "maxScore": 0, "mailBundleId": 1}])");
        GiveItem(ann, TICKET, TICKETS_AT_START);
    }

    static SummonEventRequests Events(const TestPlayer& player) {
        return CloudOf(player).Of<SummonEventRequests>();
    }

    /// The live run's times, as the list gives them.
    ActiveSummonEventDto LiveRun() { return Await(Events(ann).RequestGetSummonEvent({})).activeEvents.at(0); }

    // Sets the clock to an absolute moment instead of adding to it, so time that passed during
    // earlier requests does not shift the result.
    void AdvanceTo(const std::string& utcText, TimeSpan past) {
        WallClock().SetUtcNow(DateTime::Parse(utcText) + past);
    }

    // Reads the use count from the mission reply. At one ticket a draw it equals the number of
    // draws.
    int DrawsOf(const TestPlayer& player) {
        return Await(Events(player).RequestGetSummonEventMission(LIVE, {})).totalSummonCostUseCount;
    }

    // Signed up before the constructor's body runs, which is why the body can already give this
    // player tickets.
    const TestPlayer ann = SignUp("ann");
};

TEST_F(BackendSummonEventsTest, OnlyTheRunThatHasBegunIsListedAndItsContentEndsBeforeItLeaves) {
    const ResponseGetSummonEvent list = Await(Events(ann).RequestGetSummonEvent({}));
    ASSERT_THAT(list.activeEvents, ElementsAre(Field(&ActiveSummonEventDto::eventId, LIVE)));
    // Refers to the first reply, so these times remain those of the first run however far the
    // clock moves below.
    const ActiveSummonEventDto& run = list.activeEvents[0];
    EXPECT_LT(DateTime::Parse(run.contentFinishedTime), DateTime::Parse(run.finishedTime));

    EXPECT_FALSE(Await(Events(ann).RequestPostSummonEventDraw(ENDED, 1, {})).successCode == 0);
    // The pages close a day before the event leaves, so one hour later the event is still listed
    // but refuses draws.
    AdvanceTo(run.contentFinishedTime, TimeSpan::FromHours(1));
    EXPECT_THAT(Await(Events(ann).RequestGetSummonEvent({})).activeEvents, SizeIs(1));
    EXPECT_FALSE(Await(Events(ann).RequestPostSummonEventDraw(LIVE, 1, {})).successCode == 0)
        << "the pages have ended";
    AdvanceTo(run.finishedTime, TimeSpan::FromHours(1));
    EXPECT_THAT(Await(Events(ann).RequestGetSummonEvent({})).activeEvents, SizeIs(0)) << "the rest days";
    // Exactly two rest days after the end is the first moment of the next run, which must have an
    // id of its own.
    AdvanceTo(run.finishedTime, TimeSpan::FromDays(2));
    const ResponseGetSummonEvent next = Await(Events(ann).RequestGetSummonEvent({}));
    ASSERT_THAT(next.activeEvents, SizeIs(1));
    EXPECT_NE(next.activeEvents[0].id, run.id) << "a new run";
}

TEST_F(BackendSummonEventsTest, AttendanceGivesOneDayEachKoreanDayUntilTheDaysRunOut) {
    EXPECT_EQ(Await(Events(ann).RequestGetSummonEventAttendance(LIVE, {})).attendableIndex, 0);
    const ResponsePostSummonEventAttendance first =
        Await(Events(ann).RequestPostSummonEventAttendance(LIVE, {}));
    ASSERT_TRUE(first.successCode == 0);
    EXPECT_THAT(first.receivedBundles, ElementsAre(Field(&MailBundleDto::itemId, 101)));
    const ResponseGetSummonEventAttendance attended =
        Await(Events(ann).RequestGetSummonEventAttendance(LIVE, {}));
    EXPECT_EQ(attended.lastAttendedIndex, 0);
    // An index of -1 means that today's attendance is taken while more days remain. Once both days
    // are used up, the index falls below -1, as the end of this test checks.
    EXPECT_EQ(attended.attendableIndex, -1);
    EXPECT_FALSE(Await(Events(ann).RequestPostSummonEventAttendance(LIVE, {})).successCode == 0)
        << "twice a day";

    WallClock().Advance(DAY);
    EXPECT_THAT(Await(Events(ann).RequestPostSummonEventAttendance(LIVE, {})).receivedBundles,
                ElementsAre(Field(&MailBundleDto::itemId, 102)));
    WallClock().Advance(DAY);
    EXPECT_LT(Await(Events(ann).RequestGetSummonEventAttendance(LIVE, {})).attendableIndex, -1);
    EXPECT_FALSE(Await(Events(ann).RequestPostSummonEventAttendance(LIVE, {})).successCode == 0);
}

TEST_F(BackendSummonEventsTest, DrawsFollowTheBoardsChancesAndCountTowardsTheMissions) {
    // One request may ask for 1 to 10 draws. The refused 11 and 0 must not count, since the total
    // after the accepted request is exactly 10.
    EXPECT_FALSE(Await(Events(ann).RequestPostSummonEventDraw(LIVE, 11, {})).successCode == 0);
    EXPECT_FALSE(Await(Events(ann).RequestPostSummonEventDraw(LIVE, 0, {})).successCode == 0);
    const ResponsePostSummonEventDraw draw = Await(Events(ann).RequestPostSummonEventDraw(LIVE, 10, {}));
    ASSERT_THAT(draw.receivedRewardIds, SizeIs(10));
    EXPECT_THAT(draw.receivedBundles, SizeIs(10));
    // The draws are random, so the check leaves room for two rare prizes. With independent draws
    // at 1 in 100, three or more rare ones among ten turn up roughly once in 9,000 runs.
    EXPECT_GE(std::ranges::count(draw.receivedRewardIds, 5), 8) << "the common prize";
    EXPECT_EQ(DrawsOf(ann), 10);

    // Mission 0 is due at 10 draws but mission 1 is not, and the request is refused as a whole:
    // mission 0 must stay unclaimed, or the next claim would fail.
    EXPECT_FALSE(Await(Events(ann).RequestPostSummonEventMission({0, 1}, {})).successCode == 0)
        << "30 not reached";
    // Naming the same mission twice in one request still pays a single bundle.
    const ResponsePostSummonEventMission claimed =
        Await(Events(ann).RequestPostSummonEventMission({0, 0}, {}));
    ASSERT_TRUE(claimed.successCode == 0);
    EXPECT_THAT(claimed.receivedBundles, ElementsAre(Field(&MailBundleDto::itemId, 103))) << "claimed once";
    EXPECT_FALSE(Await(Events(ann).RequestPostSummonEventMission({0}, {})).successCode == 0);
    const ResponseGetSummonEventMission missions = Await(Events(ann).RequestGetSummonEventMission(LIVE, {}));
    // The first mission shows its claim, and the second shows 10 of the 30 draws it needs.
    EXPECT_THAT(missions.missions, ElementsAre(Field(&SummonEventMissionDto::hasRewarded, true),
                                               Field(&SummonEventMissionDto::processAmount, 10)));
}

TEST_F(BackendSummonEventsTest, AMissionDueWhenThePagesEndCanNoLongerBeClaimed) {
    ASSERT_TRUE(Await(Events(ann).RequestPostSummonEventDraw(LIVE, 10, {})).successCode == 0);
    // Counted after the draw, so that only the late claim could change the number.
    const size_t mails = MailCountOf(ann);
    // LiveRun is evaluated before the clock is set. One minute past the end of the pages the event
    // itself is still running, so the refusal comes from the closed pages.
    AdvanceTo(LiveRun().contentFinishedTime, TimeSpan::FromMinutes(1));
    EXPECT_FALSE(Await(Events(ann).RequestPostSummonEventMission({0}, {})).successCode == 0);
    EXPECT_EQ(MailCountOf(ann), mails);
}

TEST_F(BackendSummonEventsTest, ADrawSpendsItsTicketsAndAPrizeInACountedCurrencyIsCounted) {
    // With a single row on the board its prize is certain, whatever its chance. Ten draws of 7
    // give the 70 checked below.
    Publish("summonEventSummonData",
            R"([{"id": 6, "summonEventId": 1, "summonChance": 1, "mailBundleIds": [1]}])");
    ASSERT_TRUE(Await(Events(ann).RequestPostSummonEventDraw(LIVE, 10, {})).successCode == 0);
    EXPECT_EQ(Balance(ann, TICKET), TICKETS_AT_START - 10);
    EXPECT_EQ(Balance(ann, 102), 70) << "each draw won 7 red gems, which the game grants";

    const TestPlayer bob = SignUp("bob");
    // The fixture gives tickets to ann alone, so bob holds one too few for ten draws. He must keep
    // all 9, rather than get nine draws for them.
    GiveItem(bob, TICKET, 9);
    EXPECT_FALSE(Await(Events(bob).RequestPostSummonEventDraw(LIVE, 10, {})).successCode == 0);
    EXPECT_EQ(Balance(bob, TICKET), 9) << "a refusal takes nothing";
    EXPECT_EQ(DrawsOf(bob), 0);
}

TEST_F(BackendSummonEventsTest, AShopProductIsPaidInItsPriceCurrencyForEachOneBought) {
    constexpr int TOKEN = 20281;
    Publish("summonEventShopProductData", R"([{"id": 4, "eventId": 1, "isService": true, "sellType": 0,
        "priceCurrencyId": 20281, "priceCurrencyAmount": 5, "mailBundleIds": [2], "productFinishType": 0}])");
    // The amounts follow a price of 5: with no tokens even one is refused, 12 tokens pay for two
    // and leave 2, and those do not pay for a third. Buying two at once sends one mail, not two.
    const size_t mails = MailCountOf(ann);
    EXPECT_FALSE(Await(Events(ann).RequestPostSummonEventPurchase(4, 1, {})).successCode == 0);
    GiveItem(ann, TOKEN, 12);
    EXPECT_TRUE(Await(Events(ann).RequestPostSummonEventPurchase(4, 2, {})).successCode == 0);
    EXPECT_FALSE(Await(Events(ann).RequestPostSummonEventPurchase(4, 1, {})).successCode == 0);
    EXPECT_EQ(Balance(ann, TOKEN), 2);
    EXPECT_EQ(MailCountOf(ann), mails + 1);
}

TEST_F(BackendSummonEventsTest, AShopProductIsSoldFromItsLevelOn) {
    // This is the product's id, not a level; the level stands in minLevel.
    constexpr int FROM_LEVEL_50 = 4;
    Publish("summonEventShopProductData", R"([{"id": 4, "eventId": 1, "isService": true, "sellType": 0,
        "minLevel": 50, "mailBundleIds": [0], "productFinishType": 0}])");
    const size_t mails = MailCountOf(ann);
    EXPECT_NE(Await(Events(ann).RequestPostSummonEventPurchase(FROM_LEVEL_50, 1, {})).successCode, 0)
        << "a fresh character";
    EXPECT_EQ(MailCountOf(ann), mails);
    // Nothing but the restored stage changes between the two purchases, so the level alone turns
    // the refusal into a sale.
    RestoreStage(ann, 100);
    EXPECT_EQ(Await(Events(ann).RequestPostSummonEventPurchase(FROM_LEVEL_50, 1, {})).successCode, 0);
    EXPECT_EQ(MailCountOf(ann), mails + 1);
}

TEST_F(BackendSummonEventsTest, AnUnknownProductABadCountOrAnEndedEventIsRefusedAndNothingIsSpentOrSent) {
    constexpr int TOKEN = 20281;
    constexpr int HUGE_COUNT = std::numeric_limits<int>::max();
    // Product 5 differs from product 4 only in belonging to event 2, which ended in 2020.
    Publish("summonEventShopProductData", R"([
        {"id": 4, "eventId": 1, "isService": true, "sellType": 0, "priceCurrencyId": 20281,
         "priceCurrencyAmount": 5, "mailBundleIds": [2], "productFinishType": 0},
        {"id": 5, "eventId": 2, "isService": true, "sellType": 0, "priceCurrencyId": 20281,
         "priceCurrencyAmount": 5, "mailBundleIds": [2], "productFinishType": 0}])");
    // Enough for ten at 5 each, so an unknown product or one of the ended event is not refused for
    // lack of tokens.
    GiveItem(ann, TOKEN, 50);
    const size_t mails = MailCountOf(ann);
    struct Case {
        int productId;
        int count;
        const char* why;
    };
    for (const Case& refused :
         {Case{99, 1, "no such product"}, Case{4, 0, "none"}, Case{4, -1, "negative"},
          Case{4, 100, "beyond one purchase"}, Case{4, HUGE_COUNT, "a price past any balance"},
          Case{5, 1, "the event has ended"}}) {
        EXPECT_NE(Await(Events(ann).RequestPostSummonEventPurchase(refused.productId, refused.count, {}))
                      .successCode,
                  0)
            << refused.why;
    }
    // The 100 tickets would pay for 11 draws, so that count is refused by the limit of 10 and not
    // by the balance.
    for (const int count : {0, -1, 11, HUGE_COUNT}) {
        EXPECT_NE(Await(Events(ann).RequestPostSummonEventDraw(LIVE, count, {})).successCode, 0) << count;
    }
    EXPECT_NE(Await(Events(ann).RequestPostSummonEventDraw(ENDED, 1, {})).successCode, 0);
    // Checked once after all the refusals, so a single one that spent, mailed or counted something
    // would show here.
    EXPECT_EQ(Balance(ann, TOKEN), 50);
    EXPECT_EQ(Balance(ann, TICKET), TICKETS_AT_START);
    EXPECT_EQ(MailCountOf(ann), mails);
    EXPECT_EQ(DrawsOf(ann), 0);
}

TEST_F(BackendSummonEventsTest, TheShopKeepsItsLimitsAndMailsWhatIsBought) {
    const ResponseGetSummonEventPurchaseAble shop =
        Await(Events(ann).RequestGetSummonEventPurchase(LIVE, {}));
    ASSERT_THAT(shop.purchases, SizeIs(2));
    // A sale's times are Korean time, which the game compares with its Korean clock.
    const DateTime start = DateTime::Parse(shop.purchases[0].sellStartTimeIsoString);
    EXPECT_EQ(start.Kind(), DateTimeKind::Unspecified);
    // A run that starts at 15:00 UTC is therefore sent as 00:00 of the next day, without a zone.
    // Comparing ticks leaves the kind of the two times out of it.
    EXPECT_EQ(start.Ticks(), (DateTime::Parse(LiveRun().startedTime) + TimeSpan::FromHours(9)).Ticks());
    const size_t mails = MailCountOf(ann);
    // Asking for three is refused outright and not cut down to two, since the full two can still
    // be bought next.
    EXPECT_FALSE(Await(Events(ann).RequestPostSummonEventPurchase(1, 3, {})).successCode == 0) << "two a day";
    EXPECT_TRUE(Await(Events(ann).RequestPostSummonEventPurchase(1, 2, {})).successCode == 0);
    EXPECT_FALSE(Await(Events(ann).RequestPostSummonEventPurchase(1, 1, {})).successCode == 0);
    EXPECT_FALSE(Await(Events(ann).RequestPostSummonEventPurchase(2, 6, {})).successCode == 0)
        << "five at once";
    EXPECT_TRUE(Await(Events(ann).RequestPostSummonEventPurchase(2, 5, {})).successCode == 0);
    // Two purchases went through, of 2 and of 5 pieces, and each sent one mail.
    EXPECT_EQ(MailCountOf(ann), mails + 2);
    EXPECT_EQ(
        Await(Events(ann).RequestGetSummonEventPurchase(LIVE, {})).purchases.at(0).currentPurchasedCount, 2);

    // Copied before the clock moves, because its end of pages is needed further down.
    const ActiveSummonEventDto run = LiveRun();
    WallClock().Advance(DAY);
    EXPECT_TRUE(Await(Events(ann).RequestPostSummonEventPurchase(1, 1, {})).successCode == 0) << "a new day";
    AdvanceTo(run.contentFinishedTime, TimeSpan::FromHours(1));
    EXPECT_THAT(Await(Events(ann).RequestGetSummonEventPurchase(LIVE, {})).purchases,
                ElementsAre(Field(&TimeDealProductDto::id, 1)))
        << "one product leaves with the pages, the other stays until the event ends";
}

TEST_F(BackendSummonEventsTest, AProductSendsItsOwnSaleEndAndAnUndefinedResetCountsItsLimitForGood) {
    // Three days after the start lies before the pages close on day 6, so the product's own end
    // comes first and must be the one that is sent.
    const DateTime ownEnd = DateTime::Parse(LiveRun().startedTime) + TimeSpan::FromDays(3);
    // The text stops inside the quotes of the end time; the Publish call adds the time and closes
    // the string, the object and the array.
    const std::string product = R"({"id": 9, "eventId": 1, "isService": true, "sellType": -1, "sellCount": 2,
        "quantityPerPurchase": 10, "mailBundleIds": [2], "productFinishType": 0, "sellEndTimeIsoString": ")";
    Publish("summonEventShopProductData", "[" + product + ownEnd.ToString("o") + "\"}]");
    const ResponseGetSummonEventPurchaseAble shop =
        Await(Events(ann).RequestGetSummonEventPurchase(LIVE, {}));
    ASSERT_THAT(shop.purchases, SizeIs(1));
    EXPECT_EQ(DateTime::Parse(shop.purchases[0].sellEndTimeIsoString).Ticks(),
              (ownEnd + TimeSpan::FromHours(9)).Ticks())
        << "its own end, before the shop's";

    // The limit of 2 refuses this, as quantityPerPurchase would allow 10 at once.
    EXPECT_FALSE(Await(Events(ann).RequestPostSummonEventPurchase(9, 3, {})).successCode == 0);
    EXPECT_TRUE(Await(Events(ann).RequestPostSummonEventPurchase(9, 2, {})).successCode == 0);
    EXPECT_FALSE(Await(Events(ann).RequestPostSummonEventPurchase(9, 1, {})).successCode == 0);
    // One day on, the three-day sale is still open, so only the used-up limit can refuse. Product
    // 1 of the default table, with sellType 1, gets its count back at this point.
    WallClock().Advance(DAY);
    EXPECT_FALSE(Await(Events(ann).RequestPostSummonEventPurchase(9, 1, {})).successCode == 0) << "for good";
    EXPECT_TRUE(Await(Events(ann).RequestGetSummonEventPurchase(LIVE, {})).purchases.at(0).IsSoldOut());
}

TEST_F(BackendSummonEventsTest, TheDungeonCountsTheDaysTriesAndRefusesAScoreBeyondItsTime) {
    ResponseGetSummonEventDungeon dungeon = Await(Events(ann).RequestGetSummonEventDungeon(LIVE, {}));
    EXPECT_EQ(dungeon.freeTryLimit, 2);
    EXPECT_EQ(dungeon.adTryLimit, 1);
    // The third argument marks an advertised run. The score is valid, and the same score is
    // accepted as a free run below.
    EXPECT_FALSE(Await(Events(ann).RequestPostSummonEventDungeonClear(LIVE, 250, 1, {})).successCode == 0)
        << "an advertised run while free ones are left";
    EXPECT_FALSE(Await(Events(ann).RequestPostSummonEventDungeonClear(LIVE, 3001, 0, {})).successCode == 0)
        << "30 waves at most";
    const RequestPostSummonEventDungeonClear run =
        Await(Events(ann).RequestPostSummonEventDungeonClear(LIVE, 250, 0, {}));
    EXPECT_THAT(run.rewardBundles, ElementsAre(Field(&MailBundleDto::itemId, 101)));
    EXPECT_THAT(Await(Events(ann).RequestPostSummonEventDungeonClear(LIVE, 1000, 0, {})).rewardBundles,
                ElementsAre(Field(&MailBundleDto::itemId, 102)));
    // Both free tries are used by now. The two refused runs above took none, or the second free
    // run would have failed already.
    EXPECT_FALSE(Await(Events(ann).RequestPostSummonEventDungeonClear(LIVE, 1, 0, {})).successCode == 0);
    // With the free tries gone the advertised one opens, and 3000 is exactly the highest score
    // allowed.
    EXPECT_TRUE(Await(Events(ann).RequestPostSummonEventDungeonClear(LIVE, 3000, 1, {})).successCode == 0)
        << "every wave of the time limit";
    EXPECT_FALSE(Await(Events(ann).RequestPostSummonEventDungeonClear(LIVE, 100, 1, {})).successCode == 0);

    const ResponseGetSummonEventRank mine =
        Await(Events(ann).RequestGetSummonEventDungeonRank(LIVE, 0, 0, {}));
    // The rank keeps a single run's score; the three accepted runs together would make 4250.
    EXPECT_EQ(mine.myRank.score, 3000) << "the best run";
    WallClock().Advance(DAY);
    dungeon = Await(Events(ann).RequestGetSummonEventDungeon(LIVE, {}));
    EXPECT_EQ(dungeon.freeTryCount, 0);
    EXPECT_EQ(dungeon.adTryCount, 0);
}

TEST_F(BackendSummonEventsTest, TheWorldsEntrantsScoreByTheClockAndTheEndMailsThePlaceOnce) {
    ASSERT_TRUE(Await(Events(ann).RequestPostSummonEventDraw(LIVE, 1, {})).successCode == 0);
    const ResponseGetSummonEventRank early = Await(Events(ann).RequestGetSummonEventRank(LIVE, 0, 99, {}));
    EXPECT_EQ(early.myRank.score, 1);
    // Three days on, the pages are still open and the player has drawn nothing more, so any higher
    // score on the list comes from the world's entrants.
    WallClock().Advance(TimeSpan::FromDays(3));
    const ResponseGetSummonEventRank later = Await(Events(ann).RequestGetSummonEventRank(LIVE, 0, 99, {}));
    ASSERT_THAT(later.rankList, SizeIs(testing::Gt(10)));
    EXPECT_GT(later.rankList[0].score, 1);
    EXPECT_GT(later.myRank.rank, 0) << "the world draws too";
    EXPECT_FALSE(later.serverList->empty());
    EXPECT_EQ(Await(Events(ann).RequestGetSummonEventRank(LIVE, 0, 99, {})).rankList[0].score,
              later.rankList[0].score)
        << "the same within minutes";

    AdvanceTo(LiveRun().contentFinishedTime, TimeSpan::FromHours(1));
    // Counted after the clock has passed the end and before the list is requested. The reward is
    // sent when the player asks for the list, so a count taken later would already include it.
    const size_t mails = MailCountOf(ann);
    Await(Events(ann).RequestGetSummonEvent({}));
    EXPECT_EQ(MailCountOf(ann), mails + 1) << "the reward of the place, with no dungeon place";
    // Asking for the list again must not send the reward a second time.
    Await(Events(ann).RequestGetSummonEvent({}));
    EXPECT_EQ(MailCountOf(ann), mails + 1);
}

TEST_F(BackendSummonEventsTest, AnEventWithoutActiveDaysKeepsItsPagesOpenForItsWholeRun) {
    // Without eventActiveDay the pages have no end of their own and close together with the run.
    Publish("summonEventData", R"([{"id": 1, "addPivotType": 3, "eventDurationDay": 7, "isService": true,
                                     "summonCostKey": 20280, "summonCostValue": 1}])");
    const ActiveSummonEventDto run = LiveRun();
    EXPECT_EQ(run.contentFinishedTime, run.finishedTime);
    EXPECT_EQ(Await(Events(ann).RequestPostSummonEventDraw(LIVE, 1, {})).successCode, 0);
}

TEST_F(BackendSummonEventsTest, AnotherPlayersRunsAreTheirOwn) {
    const TestPlayer bob = SignUp("bob");
    // Only ann draws, so bob must still see no draws, his first day of attendance and no place in
    // the ranking.
    ASSERT_TRUE(Await(Events(ann).RequestPostSummonEventDraw(LIVE, 10, {})).successCode == 0);
    EXPECT_EQ(DrawsOf(bob), 0);
    EXPECT_EQ(Await(Events(bob).RequestGetSummonEventAttendance(LIVE, {})).attendableIndex, 0);
    const ResponseGetSummonEventRank ranking = Await(Events(bob).RequestGetSummonEventRank(LIVE, 0, 99, {}));
    EXPECT_FALSE(ranking.myRank.IsRanked());
    EXPECT_THAT(ranking.rankList, Each(Field(&MissionRankingDto::score, testing::Ge(0))));
}

TEST_F(BackendSummonEventsTest, AnEventWithoutLengthNeverRuns) {
    // A fixed event that finishes as it starts, though its shop would stay open, and a turning one of no
    // days.
    Publish("summonEventData", R"([
        {"id": 1, "addPivotType": 3, "eventDurationDay": 0, "isService": true},
        {"id": 2, "addPivotType": 1, "isService": true, "fixedEventStartTime": "2030-01-01T00:00:00Z",
         "fixedEventFinishTime": "2030-01-01T00:00:00Z", "fixedEventShopFinishTime": "2030-01-09T00:00:00Z"}])");
    // Lies after the fixed event's finish but before its shop's finish, so an open shop alone must
    // not keep the event running. It is set before the sign-up because the turning event counts
    // from the character's first day.
    WallClock().SetUtcNow(DateTime::Parse("2030-01-02T00:00:00Z"));
    const TestPlayer cat = SignUp("cat");
    EXPECT_THAT(Await(Events(cat).RequestGetSummonEvent({})).activeEvents, SizeIs(0));
    for (const int event : {LIVE, ENDED}) {
        EXPECT_NE(Await(Events(cat).RequestGetSummonEventAttendance(event, {})).successCode, 0) << event;
    }
}

TEST_F(BackendSummonEventsTest, ARunAndItsShopOpenAtItsFirstMomentAndAProductLeavesAtItsLast) {
    // Midnight in Korea, when the new player's first day begins.
    constexpr const char* MIDNIGHT = "2030-01-01T15:00:00Z";
    // Set before the sign-up, so that the run counted from the character's first day starts at
    // this very moment.
    WallClock().SetUtcNow(DateTime::Parse(MIDNIGHT));
    // Beside the products of the pages and of the event, one whose own sale begins now and one whose ends
    // now.
    const std::string midnight = std::string("\"") + MIDNIGHT + "\"";
    // Products 7 and 8 test the two edges of a sale: 7 begins now and must be listed, 8 ends now
    // and must not be.
    Publish("summonEventShopProductData", R"([
        {"id": 1, "eventId": 1, "isService": true, "mailBundleIds": [2], "productFinishType": 1},
        {"id": 2, "eventId": 1, "isService": true, "mailBundleIds": [1], "productFinishType": 0},
        {"id": 7, "eventId": 1, "isService": true, "productFinishType": 1, "sellStartTimeIsoString": )" +
                                              midnight + R"(},
        {"id": 8, "eventId": 1, "isService": true, "productFinishType": 1, "sellEndTimeIsoString": )" +
                                              midnight + "}]");
    const TestPlayer cat = SignUp("cat");
    // Signing up takes a moment of the clock.
    WallClock().SetUtcNow(DateTime::Parse(MIDNIGHT));
    const ResponseGetSummonEvent list = Await(Events(cat).RequestGetSummonEvent({}));
    // Set back once more, so that the shop too is asked at the boundary itself and not a little
    // after it.
    WallClock().SetUtcNow(DateTime::Parse(MIDNIGHT));
    ASSERT_THAT(list.activeEvents, ElementsAre(Field(&ActiveSummonEventDto::eventId, LIVE)));
    EXPECT_THAT(Await(Events(cat).RequestGetSummonEventPurchase(LIVE, {})).purchases,
                ElementsAre(Field(&TimeDealProductDto::id, 1), Field(&TimeDealProductDto::id, 2),
                            Field(&TimeDealProductDto::id, 7)));

    // An empty TimeSpan adds nothing: this is the exact moment at which the pages end. Product 2
    // must be gone already, while 1 and 7 last as long as the event.
    AdvanceTo(list.activeEvents[0].contentFinishedTime, TimeSpan());
    EXPECT_THAT(Await(Events(cat).RequestGetSummonEventPurchase(LIVE, {})).purchases,
                ElementsAre(Field(&TimeDealProductDto::id, 1), Field(&TimeDealProductDto::id, 7)))
        << "the product of the pages has left";
}

TEST_F(BackendSummonEventsTest, AFixedEventBeginsAtItsStartAndNotBefore) {
    constexpr int FIXED = 2;
    Publish("summonEventData", R"([{"id": 2, "addPivotType": 1, "isService": true,
        "fixedEventStartTime": "2030-01-01T00:00:00Z", "fixedEventFinishTime": "2030-01-10T00:00:00Z"}])");
    // One second before the start. The same request is refused here and accepted at the start
    // itself, so the first moment belongs to the run.
    WallClock().SetUtcNow(DateTime::Parse("2029-12-31T23:59:59Z"));
    const TestPlayer cat = SignUp("cat");
    EXPECT_NE(Await(Events(cat).RequestGetSummonEventAttendance(FIXED, {})).successCode, 0);
    WallClock().SetUtcNow(DateTime::Parse("2030-01-01T00:00:00Z"));
    // The published attendance rows all belong to event 1, so the success code tells only that
    // event 2 is running, not that it has a day to give.
    EXPECT_EQ(Await(Events(cat).RequestGetSummonEventAttendance(FIXED, {})).successCode, 0);
}

}  // namespace
}  // namespace ember::backend
