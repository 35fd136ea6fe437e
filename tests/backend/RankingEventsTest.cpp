/*
 * Drives the ranking events through the client's own requests: which runs are listed, how reports
 * become scores, and how missions, shops and final places pay out. The fixtures publish JSON
 * tables to the backend, and a test changes the rules by publishing a table again under the same
 * name. Time moves only through the wall clock that the tests set. Listing the events is more than
 * a read, since that request also brings the mails for a finished run, so the season tests list
 * once after the finish and count mails. Rewards are counted as mails, not as items.
 */
#include <gmock/gmock.h>

#include "engine/base/Clock.h"
#include "sdk/cloud/ranking_events/RankingEventRequests.h"
#include "sdk/cloud/summon_events/SummonEventRequests.h"
#include "tests/support/BackendTest.h"

namespace ember::backend {
namespace {

using namespace vantel;
using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;
using testing::SizeIs;

/// Slot 1 runs the skill summon event for a week from the server's first day, then rests two days; slot 2
/// is out of service.
class BackendRankingEventsTest : public BackendTest {
protected:
    // Members are initialised before this body runs, so ann has signed up by the time the tables
    // are published. A world size of 0 leaves the boards to the players alone, which the tests
    // that expect exact places rely on.
    explicit BackendRankingEventsTest(int worldSize = 0) : BackendTest(worldSize) { PublishEvents(); }

    /// The backend keeps what is published only while it runs.
    void PublishEvents() {
        Publish("rankingEventConstantData", R"({"isService": true, "maxRankingCount": 100})");
        // Mission type 3 is what SummonSkill reports count for, and type 1 what NormalStageClear
        // reports count for. The rotation rows below tie event 0 to slot 1 and event 1 to slot 2.
        Publish("rankingEventData", R"([{"id": 0, "missionType": 3}, {"id": 1, "missionType": 1}])");
        // Seven days of running and two of rest make a period of nine days, so the second run of
        // slot 1 starts nine days after the first.
        Publish("rankingEventRotationData", R"([
            {"id": 1, "rankingEventId": 0, "eventDurationDay": 7, "eventIntervalDay": 2, "isLoop": true,
             "isService": true},
            {"id": 2, "rankingEventId": 1, "eventDurationDay": 7, "isService": false}])");
        // The bundle is JSON held inside a JSON string, hence the escaped quotes. Missions, shops
        // and season rewards all refer to this one row; a row that lists it twice brings two
        // mails.
        Publish("mailBundleData", R"([
            {"id": 0, "isGroup": false, "bundle": "{\"itemId\": 101, \"itemCount\": 5}"}])");
        // Listed out of order: the goal of 10 is the first mission, 30 the second.
        Publish("rankingEventMissionData", R"([
            {"id": 1, "rankingEventRotationDataId": 1, "sortingOrder": 2, "missionGoalAmount": 30,
             "mailBundleIds": [0]},
            {"id": 2, "rankingEventRotationDataId": 1, "sortingOrder": 1, "missionGoalAmount": 10,
             "mailBundleIds": [0, 0]},
            {"id": 3, "rankingEventRotationDataId": 2, "sortingOrder": 0, "missionGoalAmount": 1}])");
        Publish("currencyData", R"([{"key": 101, "isSync": true}])");
        // Two a Korean day; one of the resting slot; one sold out of season; one out of service.
        Publish("rankingEventStoreData", R"([
            {"id": 1, "isService": true, "sellType": 1, "sellCount": 2, "mailBundleIds": [0]},
            {"id": 2, "isService": true, "isSellOnSpecificEventRotation": true, "rankingEventRotationId": 2},
            {"id": 3, "isService": true, "sellEndTimeIsoString": "2020-01-01T00:00:00Z"},
            {"id": 4, "isService": false}])");
        // The price is in currency 101, which is also what the mailed bundle contains, so a
        // balance checked after a purchase shows the price alone only while the mail is unopened.
        Publish("rankingEventRedgemProductData", R"([
            {"id": 1, "isService": true, "isSellOnSpecificEventRotation": true, "rankingEventRotationId": 1,
             "priceCurrencyId": 101, "priceCurrencyAmount": 30, "mailBundleIds": [0]}])");
    }

    static RankingEventRequests Events(const TestPlayer& player) {
        return CloudOf(player).Of<RankingEventRequests>();
    }

    // Asks for up to four events from the start of the list, more than any test here runs at once.
    // The season tests also call it for its side effect of paying out a finished run.
    std::vector<RankingEventDto> Playable(const TestPlayer& player) {
        return Await(Events(player).RequestGetPlayAbleRankingEvent(0, 4, {})).eventList;
    }

    // Returns 0 when the server took the report. The amount is what this report adds and the total
    // is what the game claims to have reached; which of them bounds the score depends on the
    // mission type.
    int Report(const TestPlayer& player, RankingEventMissionType type, int64_t amount, int64_t total) {
        return Await(Events(player).RequestPostClearMission(type, amount, total, {})).successCode;
    }

    /// The game names an event by its row, not by the run.
    int64_t ScoreOf(const TestPlayer& player, int eventId) {
        return Await(Events(player).RequestGetMissionRank(eventId, 0, 9, {})).myRank.score;
    }

    const TestPlayer ann = SignUp("ann");
};

TEST_F(BackendRankingEventsTest, OnlyTheSlotInServiceRunsAndANewRunFollowsItsRest) {
    const std::vector<RankingEventDto> list = Playable(ann);
    ASSERT_THAT(list, ElementsAre(Field(&RankingEventDto::rotationId, 1)));
    const RankingEventDto run = list[0];
    EXPECT_EQ(DateTime::Parse(run.finishedTime) - DateTime::Parse(run.startedTime), TimeSpan::FromDays(7));
    EXPECT_FALSE(run.eventUuid.empty());
    // The first argument is where the page starts, so 1 skips the only event in service.
    EXPECT_THAT(Await(Events(ann).RequestGetPlayAbleRankingEvent(1, 4, {})).eventList, IsEmpty())
        << "past the window";

    // The finish is exclusive: at that very moment the run is already off the list.
    WallClock().SetUtcNow(DateTime::Parse(run.finishedTime));
    EXPECT_THAT(Playable(ann), IsEmpty()) << "from its finish, the rest days";
    // Exactly the two rest days, so this also checks that the next run is there from its first
    // moment.
    WallClock().Advance(TimeSpan::FromDays(2));
    const std::vector<RankingEventDto> next = Playable(ann);
    ASSERT_THAT(next, SizeIs(1));
    // Both identifiers must change with the run, or the scores and claims of two runs could not be
    // told apart by them.
    EXPECT_NE(next[0].id, run.id);
    EXPECT_NE(next[0].eventUuid, run.eventUuid);
}

TEST_F(BackendRankingEventsTest, ASlotBeginsAtItsFirstMidnightAndOneThatDoesNotLoopRunsOnce) {
    // Slot 1 starts on the server's first day, so its start gives the midnight to count from. It
    // must be read before the table is replaced, because slot 1 is gone afterwards.
    const DateTime opening = DateTime::Parse(Playable(ann).at(0).startedTime);
    Publish("rankingEventRotationData", R"([
        {"id": 2, "rankingEventId": 1, "startDelayDay": 3, "eventDurationDay": 7, "isService": true}])");
    const DateTime first = opening.AddDays(3);
    // One second before and then exactly at the third midnight: the start is inclusive.
    WallClock().SetUtcNow(first - TimeSpan::FromSeconds(1));
    EXPECT_THAT(Playable(ann), IsEmpty());
    WallClock().SetUtcNow(first);
    EXPECT_THAT(Playable(ann), ElementsAre(Field(&RankingEventDto::startedTime, first.ToString("o"))));
    // With no isLoop in the row, the finish of the first run is the end of the slot.
    WallClock().SetUtcNow(first.AddDays(7));
    EXPECT_THAT(Playable(ann), IsEmpty()) << "no second run";
}
TEST_F(BackendRankingEventsTest, TheListIsPagedByItsStartAndLength) {
    Publish("rankingEventRotationData", R"([
        {"id": 1, "rankingEventId": 0, "eventDurationDay": 7, "isService": true},
        {"id": 2, "rankingEventId": 1, "eventDurationDay": 7, "isService": true}])");
    // The second argument is a length and not a last index: page(1, 1) yields the second event. A
    // length past the end yields what there is, and a start equal to the count yields an empty
    // list, not an error.
    const auto page = [&](int start, int length) {
        return Await(Events(ann).RequestGetPlayAbleRankingEvent(start, length, {})).eventList;
    };
    EXPECT_THAT(page(0, 1), ElementsAre(Field(&RankingEventDto::rotationId, 1)));
    EXPECT_THAT(page(1, 1), ElementsAre(Field(&RankingEventDto::rotationId, 2)));
    EXPECT_THAT(page(0, 4), SizeIs(2));
    EXPECT_THAT(page(2, 4), IsEmpty());
}

TEST_F(BackendRankingEventsTest, AReportCountsOnlyForARunningEventAndWithinWhatOneBatchAdds) {
    const int eventId = Playable(ann).at(0).eventId;
    // The only event of this type belongs to slot 2, which is out of service.
    EXPECT_EQ(Report(ann, RankingEventMissionType::NormalStageClear, 5, 5), 1) << "no stage event runs";
    EXPECT_EQ(Report(ann, RankingEventMissionType::SummonSkill, 10, 10), 0);
    EXPECT_EQ(ScoreOf(ann, eventId), 10);

    // A claimed total beyond what the reports add counts only what they add.
    EXPECT_EQ(Report(ann, RankingEventMissionType::SummonSkill, 10, 5000), 0);
    EXPECT_EQ(ScoreOf(ann, eventId), 20);
    // The batch is cut, not refused: 20 so far plus the 1000 that one report may add makes 1020.
    EXPECT_EQ(Report(ann, RankingEventMissionType::SummonSkill, 1000000, 1000000), 0);
    EXPECT_EQ(ScoreOf(ann, eventId), 1020) << "no batch summons more than a thousand";
    // A negative amount is refused outright and leaves the score as it was, so a report cannot
    // lower it.
    EXPECT_NE(Report(ann, RankingEventMissionType::SummonSkill, -3, 0), 0);
    EXPECT_EQ(ScoreOf(ann, eventId), 1020);
}

TEST_F(BackendRankingEventsTest, EverySummonKindIsBoundedByTheLargestBatchAndOtherKindsAreNot) {
    const struct {
        RankingEventMissionType type;
        int64_t counted;
    } cases[] = {
        {RankingEventMissionType::SummonSkill, 1000},
        {RankingEventMissionType::SummonCook, 1000},
        {RankingEventMissionType::UseCurrency, 1000000},
    };
    // Each pass gives event 0 another mission type and signs up a new player, so no score from an
    // earlier pass is carried into the expected count.
    for (const auto& each : cases) {
        Publish("rankingEventData",
                R"([{"id": 0, "missionType": )" + std::to_string(static_cast<int>(each.type)) + "}]");
        const TestPlayer player = SignUp("p" + std::to_string(static_cast<int>(each.type)));
        // A report above the bound still succeeds; only the score shows how much of it counted.
        ASSERT_EQ(Report(player, each.type, 1000000, 1000000), 0);
        EXPECT_EQ(ScoreOf(player, 0), each.counted) << static_cast<int>(each.type);
    }
}

/// The summon event's draws are the server's own: a report of them counts nothing, and each draw made counts
/// once.
TEST_F(BackendRankingEventsTest, ARankingOfSummonEventDrawsCountsTheDrawsThatTheServerMade) {
    constexpr int SUMMON_EVENT = 1;
    // The same number stands as the currency key and as the summon cost key in the tables below,
    // and all three must agree for the draws to be paid.
    constexpr int TICKET = 20280;
    constexpr int TICKETS = 20;
    constexpr auto DRAWS = RankingEventMissionType::SummonEvent;
    // Type 11 is the SummonEvent mission, the one whose score comes from the server's draws.
    Publish("rankingEventData", R"([{"id": 0, "missionType": 11}])");
    Publish("currencyData", R"([{"key": 101, "isSync": true}, {"key": 20280, "isSync": true}])");
    Publish("summonEventData", R"([{"id": 1, "addPivotType": 3, "eventDurationDay": 7, "eventActiveDay": 6,
                                    "isLoop": true, "isService": true, "summonCostKey": 20280,
                                    "summonCostValue": 1}])");
    // One prize with the whole chance, so the outcome of a draw does not depend on luck.
    Publish("summonEventSummonData",
            R"([{"id": 5, "summonEventId": 1, "summonChance": 1, "mailBundleIds": [0]}])");
    GiveItem(ann, TICKET, TICKETS);
    // The returned code is left open here; what matters is that the score stays 0.
    Report(ann, DRAWS, 10, 10);
    EXPECT_EQ(ScoreOf(ann, 0), 0) << "the game's word";

    const SummonEventRequests draws = CloudOf(ann).Of<SummonEventRequests>();
    // At one ticket a draw, ten draws and then one use 11 of the 20 tickets. The score counts
    // draws and not requests, so it must come to 11 and not 2.
    ASSERT_EQ(Await(draws.RequestPostSummonEventDraw(SUMMON_EVENT, 10, {})).successCode, 0);
    ASSERT_EQ(Await(draws.RequestPostSummonEventDraw(SUMMON_EVENT, 1, {})).successCode, 0);
    EXPECT_EQ(ScoreOf(ann, 0), 11);
}

TEST_F(BackendRankingEventsTest, AStageRushCountsTheStageThatTheServerBelievesNotTheClaim) {
    // Replaces the table so that only slot 2 runs, with event 1, whose missions are stage clears.
    Publish("rankingEventRotationData", R"([
        {"id": 2, "rankingEventId": 1, "eventDurationDay": 7, "eventIntervalDay": 2, "isLoop": true,
         "isService": true}])");
    const int eventId = Playable(ann).at(0).eventId;
    // A new character claims the end of the adventure: a few clears since its last save are all it may add.
    ClaimStage(ann, 9'999);
    // The claim came with no time passed since sign-up, so hardly any of it is believed and the
    // score stops at 100, far below the reported total of 10'099.
    EXPECT_EQ(Report(ann, RankingEventMissionType::NormalStageClear, 1, 10'099), 0);
    EXPECT_EQ(ScoreOf(ann, eventId), 100);

    // An honest climb of an hour counts whole.
    WallClock().Advance(TimeSpan::FromHours(1));
    // An hour leaves room for 600 stages, since ProgressTest credits 20 a minute. The report adds
    // an amount of 1, yet the score goes from 100 to 600: for stages the total counts, not the sum
    // of the amounts.
    ClaimStage(ann, 600);
    EXPECT_EQ(Report(ann, RankingEventMissionType::NormalStageClear, 1, 600), 0);
    EXPECT_EQ(ScoreOf(ann, eventId), 600);
}

TEST_F(BackendRankingEventsTest, EachMissionIsClaimedOnceWhenTheScoreReachesIt) {
    const int eventId = Playable(ann).at(0).eventId;
    // A score of 20 lies between the two goals, so the mission for 10 is due and the one for 30 is
    // not.
    Report(ann, RankingEventMissionType::SummonSkill, 20, 20);
    const std::vector<RankingEventMissionProcessDto> missions =
        Await(Events(ann).RequestGetMissionProcess(eventId, {})).missions;
    // The third mission row belongs to slot 2 and must not appear here.
    ASSERT_THAT(missions, SizeIs(2)) << "only the slot's own";
    // The progress is the score itself and is not cut at the goal of 10.
    EXPECT_EQ(missions[0].usedAmount, 20);

    // Missions are claimed by their place in the sorted list, not by their row id: index 0 is row
    // 2 with the goal of 10, index 1 is row 1 with the goal of 30.
    EXPECT_NE(Await(Events(ann).RequestPostReceiveMissionReward(eventId, 1, {})).successCode, 0)
        << "30 not reached";
    const size_t mailsBefore = MailCountOf(ann);
    EXPECT_THAT(Await(Events(ann).RequestPostReceiveMissionReward(eventId, 0, {})).receivedMissionIndex,
                ElementsAre(0));
    EXPECT_EQ(MailCountOf(ann), mailsBefore + 2) << "each bundle of the row";
    // An index of -1 claims every mission that is due. With none due the request is refused rather
    // than answered with an empty list.
    EXPECT_NE(Await(Events(ann).RequestPostReceiveMissionReward(eventId, -1, {})).successCode, 0) << "once";
    EXPECT_TRUE(Await(Events(ann).RequestGetMissionProcess(eventId, {})).missions[0].hasRewarded);
    // 20 and 10 make exactly 30, so reaching the goal is enough and passing it is not needed.
    Report(ann, RankingEventMissionType::SummonSkill, 10, 30);
    EXPECT_THAT(Await(Events(ann).RequestPostReceiveMissionReward(eventId, -1, {})).receivedMissionIndex,
                ElementsAre(1))
        << "every mission that is due";
    // An index past the end of the list is refused, and so, below, is an event whose slot is out
    // of service.
    EXPECT_NE(Await(Events(ann).RequestPostReceiveMissionReward(eventId, 7, {})).successCode, 0);
    EXPECT_NE(Await(Events(ann).RequestPostReceiveMissionReward(1, -1, {})).successCode, 0)
        << "an event that does not run";
}

TEST_F(BackendRankingEventsTest, TheShopsSellWhatIsOnSaleWithinTheLimitAndThePrice) {
    const auto items = Await(Events(ann).RequestGetRankingEventShopProduct({})).purchases;
    EXPECT_THAT(items, ElementsAre(Field(&RankingEventShopProductDto::productId, 1)));
    // Products 2 and 3 are not listed, and naming them directly must not get round that.
    EXPECT_NE(Await(Events(ann).RequestPostPurchaseRankingEventItemShop(2, 1, {})).successCode, 0);
    EXPECT_NE(Await(Events(ann).RequestPostPurchaseRankingEventItemShop(3, 1, {})).successCode, 0);

    const size_t mailsBefore = MailCountOf(ann);
    // Both units of the daily limit go in one purchase. The reward is one mail holding the bundle
    // twice, unlike a row with two bundles, which sends two mails.
    EXPECT_EQ(Await(Events(ann).RequestPostPurchaseRankingEventItemShop(1, 2, {})).successCode, 0);
    EXPECT_EQ(MailCountOf(ann), mailsBefore + 1) << "one mail of the bundle, twice over";
    EXPECT_NE(Await(Events(ann).RequestPostPurchaseRankingEventItemShop(1, 1, {})).successCode, 0);
    EXPECT_EQ(Await(Events(ann).RequestGetRankingEventShopProduct({})).purchases.at(0).purchaseCount, 2);
    // A full day lands on the next Korean day whatever the hour was, so the limit of two starts
    // afresh.
    WallClock().Advance(TimeSpan::FromDays(1));
    EXPECT_EQ(Await(Events(ann).RequestPostPurchaseRankingEventItemShop(1, 1, {})).successCode, 0);

    GiveItem(ann, 101, 50);
    EXPECT_EQ(Await(Events(ann).RequestPostPurchaseRankingEventRedGemShop(1, 1, {})).successCode, 0);
    // 50 less the price of 30. The 5 bought with it are still in the mail, or this would be 25.
    EXPECT_EQ(Balance(ann, 101), 20);
    EXPECT_NE(Await(Events(ann).RequestPostPurchaseRankingEventRedGemShop(1, 1, {})).successCode, 0);
    EXPECT_EQ(Balance(ann, 101), 20) << "too little is refused whole";
    EXPECT_THAT(Await(Events(ann).RequestGetRankingEventRedGemShopProduct({})).purchases,
                ElementsAre(Field(&RankingEventShopProductDto::purchaseCount, 1)));
}

TEST_F(BackendRankingEventsTest, AProductIsOnSaleFromItsFirstMomentUntilItsLast) {
    constexpr const char* MOMENT = "2030-01-01T00:00:00Z";
    // The quotes belong to the JSON string that the moment is spliced into below.
    const std::string moment = std::string("\"") + MOMENT + "\"";
    Publish("rankingEventStoreData", R"([
        {"id": 1, "isService": true, "sellStartTimeIsoString": )" +
                                         moment + R"(},
        {"id": 2, "isService": true, "sellEndTimeIsoString": )" +
                                         moment + "}]");
    WallClock().SetUtcNow(DateTime::Parse(MOMENT) - TimeSpan::FromSeconds(1));
    // Signs up after the jump in time, so the login dates from the moment under test.
    const TestPlayer cat = SignUp("cat");
    const auto onSale = [&] { return Await(Events(cat).RequestGetRankingEventShopProduct({})).purchases; };
    EXPECT_THAT(onSale(), ElementsAre(Field(&RankingEventShopProductDto::productId, 2)));
    // One product ends at the moment at which the other starts. The end is exclusive and the start
    // inclusive, so exactly one of them is on sale on either side.
    WallClock().SetUtcNow(DateTime::Parse(MOMENT));
    EXPECT_THAT(onSale(), ElementsAre(Field(&RankingEventShopProductDto::productId, 1)));
}

/// The skill summon event pays its first place one mail and every later place two.
class BackendRankingEventSeasonTest : public BackendRankingEventsTest {
protected:
    // Runs after the base constructor has published its tables, so the event table with
    // hasRankingReward is the one that stays.
    BackendRankingEventSeasonTest() { PublishRewards(); }

    // A restart loses what was published. The order matters, as both calls write rankingEventData
    // and the later one must be the one with the rewards.
    void RestartAndPublish() {
        RestartBoth();
        PublishEvents();
        PublishRewards();
    }

    void PublishRewards() {
        Publish("rankingEventData", R"([{"id": 0, "missionType": 3, "hasRankingReward": true}])");
        // Ranks count from 0 and a maxRank of -1 leaves the band open at the end. The last row
        // belongs to slot 2 and pays nothing for a run of slot 1.
        Publish("rankingEventRewardData", R"([
            {"id": 1, "rankingEventRotationDataId": 1, "minRank": 0, "maxRank": 0, "mailBundleIds": [0]},
            {"id": 2, "rankingEventRotationDataId": 1, "minRank": 1, "maxRank": -1, "mailBundleIds": [0, 0]},
            {"id": 3, "rankingEventRotationDataId": 2, "minRank": 0, "maxRank": -1, "mailBundleIds": [0]}])");
    }

    /// The mails that the player's next look at the list brings.
    size_t MailsOfALook(const TestPlayer& player) {
        const size_t before = MailCountOf(player);
        // The list itself is not needed; the request is what makes the backend pay.
        Playable(player);
        return MailCountOf(player) - before;
    }

    const TestPlayer bob = SignUp("bob");
    const TestPlayer cid = SignUp("cid");
};

TEST_F(BackendRankingEventSeasonTest, EachPlaceIsPaidOnceAtTheRunsEndAcrossRestartsAndNoScoreGetsNothing) {
    const RankingEventDto run = Playable(ann).at(0);
    ASSERT_EQ(Report(ann, RankingEventMissionType::SummonSkill, 20, 20), 0);
    ASSERT_EQ(Report(bob, RankingEventMissionType::SummonSkill, 10, 10), 0);
    EXPECT_EQ(MailsOfALook(ann), 0U) << "not before the finish";

    // The run ends and the backend restarts before anyone looks, so the places must come from
    // stored scores. The players log in again after the restart.
    WallClock().SetUtcNow(DateTime::Parse(run.finishedTime));
    RestartAndPublish();
    const TestPlayer annAgain = LogIn("ann");
    const TestPlayer bobAgain = LogIn("bob");
    const TestPlayer cidAgain = LogIn("cid");
    EXPECT_EQ(MailsOfALook(annAgain), 1U) << "the first place's band";
    EXPECT_EQ(MailsOfALook(bobAgain), 2U) << "the second place's band";
    EXPECT_EQ(MailsOfALook(cidAgain), 0U) << "no score, no place";

    // A second restart shows that the payment itself was recorded, not just remembered while the
    // backend ran.
    RestartAndPublish();
    EXPECT_EQ(MailsOfALook(LogIn("ann")), 0U);
    EXPECT_EQ(MailsOfALook(LogIn("bob")), 0U);
}

TEST_F(BackendRankingEventSeasonTest, AnEventWithoutRankingRewardsPaysNoPlace) {
    Publish("rankingEventData", R"([{"id": 0, "missionType": 3}])");
    const RankingEventDto run = Playable(ann).at(0);
    ASSERT_EQ(Report(ann, RankingEventMissionType::SummonSkill, 20, 20), 0);
    WallClock().SetUtcNow(DateTime::Parse(run.finishedTime));
    // This look settles the run with nothing to pay, so switching the rewards on afterwards pays
    // nothing for it.
    EXPECT_EQ(MailsOfALook(ann), 0U);
    Publish("rankingEventData", R"([{"id": 0, "missionType": 3, "hasRankingReward": true}])");
    EXPECT_EQ(MailsOfALook(ann), 0U) << "settled without pay, once";
}

/// The same events, with a small world beside the players.
class BackendRankingEventsWorldTest : public BackendRankingEventsTest {
protected:
    static constexpr int WORLD_SIZE = 200;
    static constexpr int WORLD_ENTRANTS = 60;
    // The bound on an entrant's score for each hour of the run; it is checked against the board
    // below.
    static constexpr double MOST_AN_HOUR = 40;

    BackendRankingEventsWorldTest() : BackendRankingEventsTest(WORLD_SIZE) {}
};

TEST_F(BackendRankingEventsWorldTest, TheWorldsEntrantsFillTheBoardAtTheirPaceAndThePlayerStandsAmongThem) {
    const RankingEventDto run = Playable(ann).at(0);
    WallClock().Advance(TimeSpan::FromHours(10));
    ASSERT_EQ(Report(ann, RankingEventMissionType::SummonSkill, 100, 100), 0);

    const ResponseGetMissionRank board = Await(Events(ann).RequestGetMissionRank(run.eventId, 0, 99, {}));
    // The 60 entrants and ann make 61, which fits in the range asked for.
    ASSERT_THAT(board.rankList, SizeIs(WORLD_ENTRANTS + 1));
    // Counted from the start of the run, which may lie before the ten hours that the test adds.
    // The bound is then at least 400, so ann's own 100 passes the loop too.
    const double hours = (Clock::UtcNow() - DateTime::Parse(run.startedTime)).TotalHours();
    for (const MissionRankingDto& entry : board.rankList) {
        EXPECT_FALSE(entry.nickname.empty());
        EXPECT_LE(entry.score, MOST_AN_HOUR * hours);
    }
    EXPECT_GT(board.rankList.front().score, board.rankList.back().score) << "paces differ";
    EXPECT_EQ(board.myRank.score, 100);

    WallClock().Advance(TimeSpan::FromHours(10));
    const ResponseGetMissionRank later = Await(Events(ann).RequestGetMissionRank(run.eventId, 0, 99, {}));
    EXPECT_GT(later.rankList.front().score, board.rankList.front().score)
        << "the world goes on with the clock";
}

TEST_F(BackendRankingEventsWorldTest, TheSeasonRewardGoesByThePlaceAmongTheWorldsFinalScores) {
    Publish("rankingEventData", R"([{"id": 0, "missionType": 3, "hasRankingReward": true}])");
    // Only the first place has a band, so any mail at the end would mean that ann was still
    // counted first.
    Publish("rankingEventRewardData", R"([
        {"id": 1, "rankingEventRotationDataId": 1, "minRank": 0, "maxRank": 0, "mailBundleIds": [0]}])");
    const RankingEventDto run = Playable(ann).at(0);
    // 1000 is the most that one report adds. At 40 an hour an entrant has at most 960 after a full
    // day, so ann leads on the first day.
    ASSERT_EQ(Report(ann, RankingEventMissionType::SummonSkill, 1000, 1000), 0);
    ASSERT_EQ(Await(Events(ann).RequestGetMissionRank(run.eventId, 0, 0, {})).myRank.rank, 0)
        << "ahead of the world on the first day";

    // By the end the world has passed the player, though nobody looked at the board since.
    WallClock().SetUtcNow(DateTime::Parse(run.finishedTime));
    const size_t before = MailCountOf(ann);
    // The place is worked out from the world's scores at the finish. Over the run's 168 hours, a
    // pace of 6 an hour is enough to pass 1000.
    Playable(ann);
    EXPECT_EQ(MailCountOf(ann), before) << "no longer first";
}

}  // namespace
}  // namespace ember::backend
