/*
 * Plays one player through a timed event with daily quests, a summon pass and packages for sale,
 * using small tables published by the fixture. Actions reach the backend by two roads: client
 * requests, which may be refused with a nonzero successCode, and calls made inside
 * backend->Operate for what the server counts itself. The tests then read the result back from the
 * event state, the mailbox and the gem balance. A run has to be started before anything counts,
 * and the tests move the wall clock to cross Korean midnights and the end of a run.
 */
#include <gmock/gmock.h>

#include "backend/common/Contenders.h"
#include "backend/common/ReportedActions.h"
#include "backend/framework/Listener.h"
#include "backend/routes/BeastDemonEvents.h"
#include "engine/base/Clock.h"
#include "sdk/cloud/beast_demon_event/BeastDemonEventRequests.h"
#include "sdk/cloud/currency/CurrencyRequests.h"
#include "sdk/cloud/integrated/IntegratedRecords.h"
#include "sdk/cloud/integrated/IntegratedRequests.h"
#include "sdk/cloud/mail/MailRequests.h"
#include "tests/support/BackendTest.h"

namespace ember::backend {
namespace {

using namespace vantel;

// Passed in place of a row id, it asks for whatever is cleared and not yet taken. Rows not cleared
// are passed over, and the request is refused when nothing is left to take.
constexpr int ALL = -1;
// The one currency the fixture publishes as synced, so the backend holds its balance and takes
// prices from it. Item 101 is not listed there, and paying in it moves no balance here.
constexpr int SYNCED_GEM = 20300;
// This and INPUT_CHAT match the questType values of the published quest rows, so a change here
// needs the same change in the tables.
constexpr int CLEAR_BOSS_RAID = 8;
constexpr int INPUT_CHAT = 5;
// Day starts are kept as UTC instants. Adding this turns one into Korean wall time, where its hour
// reads 0.
constexpr TimeSpan KST_OFFSET = TimeSpan::FromHours(9);

/// Two runs of two days each; a quest of three boss raids, another of one chat line; a pass of one and of
/// three summons; a package of two a day for synced gems and one without a limit.
class BackendBeastDemonEventsTest : public BackendTest {
protected:
    // The rows refer to each other by id: quests, pass steps and packages name event 0 and a mail
    // bundle. The clock is then set 25 hours past the current Korean day start, which is 01:00 of
    // the next day. Whole days passed from there land at 01:00 again and never on a boundary.
    BackendBeastDemonEventsTest() {
        Publish("currencyData", R"([{"key": 20300, "isSync": true}])");
        // Bundle 1 pays item 101 and bundle 2 pays item 102, so a test can tell from the item
        // which quest or pass step was paid.
        Publish("mailBundleData",
                R"([{"id": 0, "isGroup": true, "bundleGroup": "[]"},
                    {"id": 1, "isGroup": false, "bundle": "{\"itemId\": 101, \"itemCount\": 5}"},
                    {"id": 2, "isGroup": false, "bundle": "{\"itemId\": 102, \"itemCount\": 7}"}])");
        // Row 1 may not start, so the run after event 0 has to be event 2.
        Publish("beastDemonEventData",
                R"([{"id": 0, "canStart": true, "eventDurationDay": 2},
                    {"id": 1, "canStart": false, "eventDurationDay": 2},
                    {"id": 2, "canStart": true, "eventDurationDay": 2}])");
        Publish("beastDemonEventDailyQuestData",
                R"([{"id": 0, "eventId": 0, "questType": 8, "questValue": 3, "rewardMailBundleId": 1},
                    {"id": 1, "eventId": 0, "questType": 5, "questValue": 1, "rewardMailBundleId": 2}])");
        Publish("beastDemonEventSummonPassData",
                R"([{"id": 0, "eventId": 0, "missionValue": 1, "rewardMailBundleId": 1},
                    {"id": 1, "eventId": 0, "missionValue": 3, "rewardMailBundleId": 2}])");
        // Package 0 starts its count of two afresh daily (resetType 1). Package 1 has a sellCount
        // of 0, which means no limit, and no nameLmk.
        Publish(
            "beastDemonEventPackageData",
            R"([{"id": 0, "eventId": 0, "priceId": 20300, "priceAmount": 10, "resetType": 1, "sellCount": 2,
                     "rewardMailBundleId": 1, "nameLmk": 972030},
                    {"id": 1, "eventId": 0, "priceId": 101, "priceAmount": 10, "resetType": 0, "sellCount": 0,
                     "rewardMailBundleId": 2}])");
        // An hour into a Korean day.
        WallClock().SetUtcNow(Contenders::KoreanDayStart(Clock::UtcNow()) + TimeSpan::FromHours(25));
    }

    BeastDemonEventRequests Event() { return CloudOf(ann).Of<BeastDemonEventRequests>(); }
    ResponseBeastDemonEventDto Start() { return Await(Event().AsyncBeastDemonEventStart({})); }
    ResponseBeastDemonEventDto State() { return Await(Event().AsyncBeastDemonEventData({})); }
    // The amount is what the client claims. The backend decides whether to accept the type and how
    // much to count.
    ResponseBeastDemonEventDto Report(int type, int64_t amount) {
        return Await(Event().AsyncBeastDemonEventQuestClear({}, type, amount));
    }
    ResponseBeastDemonEventReward TakeQuests(int id = ALL) {
        return Await(Event().AsyncBeastDemonEventQuestReward({}, id));
    }
    ResponseBeastDemonEventReward TakePass(int id = ALL) {
        return Await(Event().AsyncBeastDemonEventPassReward({}, id));
    }
    ResponseSuccessCodeBase Buy(int productId, int count) {
        return Await(Event().AsyncBeastDemonEventProductPurchase({}, productId, count));
    }

    /// Summons paid in the synced gem, or in the item given.
    void Summon(int count, int priceItemId = SYNCED_GEM) {
        // Counts the summons inside the backend, as no client request reports them. The price item
        // decides whether they count at all.
        backend->Operate([&](Context& context) {
            BeastDemonEvents::CountSummons(context, ann.characterId, count, priceItemId);
        });
    }

    // Adds to the clock's present reading, so passes add up: two passes of three days end six days
    // on.
    void Pass(TimeSpan time) { WallClock().SetUtcNow(Clock::UtcNow() + time); }

    // Tests compare this with a reading taken before the act, so mail that was already there does
    // not matter.
    size_t MailCount() { return Mails().size(); }

    std::vector<MailUnitDto> Mails() {
        return Await(CloudOf(ann).Of<MailRequests>().GetMailList(100, {}))->receivableMails;
    }

    // Keeps the order of the rewarded bundles, since the tests match the result element by
    // element.
    static std::vector<int> ItemsOf(const ResponseBeastDemonEventReward& reward) {
        std::vector<int> items;
        for (const MailBundleDto& bundle : reward.rewardedBundles) {
            items.push_back(bundle.itemId);
        }
        return items;
    }

    // Member initialisers run before the constructor's body, so ann signs up before the tables are
    // published and before the clock is moved.
    const TestPlayer ann = SignUp("ann");
};

// Starting at 01:00 gives a run that began at 00:00 the same day, so a run of two days has 47
// hours left. The start is not counted from the moment of the request.
TEST_F(BackendBeastDemonEventsTest, ARunStartsOnceFromTheKoreanMidnightForItsDaysAndTheLoadCarriesIt) {
    EXPECT_NE(State().successCode, 0) << "nothing has started";
    const ResponseBeastDemonEventDto started = Start();
    ASSERT_EQ(started.successCode, 0);
    EXPECT_EQ(started.eventId, 0);
    const DateTime start = DateTime::Parse(started.startTime);
    EXPECT_EQ(start, Contenders::KoreanDayStart(Clock::UtcNow()));
    EXPECT_EQ((start + KST_OFFSET).Hour(), 0);
    EXPECT_EQ(DateTime::Parse(started.endTime) - start, TimeSpan::FromDays(2));
    EXPECT_EQ(started.quest.size(), 2U);
    EXPECT_EQ(started.summonPass.size(), 2U);
    EXPECT_EQ(started.product.size(), 2U);

    EXPECT_EQ(Start().startTime, started.startTime) << "a second start keeps the run";
    // The full load wraps the event as a record of its own, which has to show the same run as the
    // event's requests.
    const auto load = Await(CloudOf(ann).Of<IntegratedRequests>().RequestGetIntegrated({}));
    EXPECT_EQ(load.beastDemonEvent.As<ResponseBeastDemonEventDto>().startTime, started.startTime);
}

// A start at 01:00 with a delay of one day is answered at once, but the run begins at the next
// Korean midnight. The lower bound is inclusive: one second earlier a report is refused, at the
// exact start it counts.
TEST_F(BackendBeastDemonEventsTest, ADelayedRunHoldsFromItsFirstMomentAndNotBefore) {
    Publish("beastDemonEventData",
            R"([{"id": 0, "canStart": true, "startDelayDay": 1, "eventDurationDay": 2}])");
    const DateTime start = DateTime::Parse(Start().startTime);
    EXPECT_EQ(start, Contenders::KoreanDayStart(Clock::UtcNow()) + TimeSpan::FromDays(1));
    WallClock().SetUtcNow(start - TimeSpan::FromSeconds(1));
    EXPECT_NE(Report(CLEAR_BOSS_RAID, 1).successCode, 0) << "not yet";
    WallClock().SetUtcNow(start);
    EXPECT_EQ(Report(CLEAR_BOSS_RAID, 1).quest[0].progressAmount, 1);
}

TEST_F(BackendBeastDemonEventsTest, AFinishedRunGivesWayToTheNextRowThatMayStartAndThenStays) {
    Start();
    // Event 0 ends two days after its midnight, so three days later it is over and a new start
    // moves on. Event 2 then runs from that day's midnight and is over in turn after the second
    // pass.
    Pass(TimeSpan::FromDays(3));
    EXPECT_EQ(Start().eventId, 2) << "the row that may not start is passed over";
    Pass(TimeSpan::FromDays(3));
    const ResponseBeastDemonEventDto last = Start();
    EXPECT_EQ(last.eventId, 2) << "no row is left: the ended run is answered";
    EXPECT_LT(DateTime::Parse(last.endTime), Clock::UtcNow());
    EXPECT_NE(TakeQuests().successCode, 0) << "an ended run pays nothing";
}

TEST_F(BackendBeastDemonEventsTest, SummonsClearThePassStepsAndEachIsTakenOnce) {
    Start();
    EXPECT_NE(TakePass().successCode, 0) << "nothing cleared";
    // Two summons reach the step that needs 1 but not the one that needs 3.
    Summon(2);
    ResponseBeastDemonEventDto state = State();
    EXPECT_EQ(state.summonCount, 2);
    EXPECT_TRUE(state.summonPass[0].isCleared);
    EXPECT_FALSE(state.summonPass[1].isCleared);
    // Asking for all takes step 0 and is not refused because step 1 is still open.
    EXPECT_THAT(ItemsOf(TakePass()), testing::ElementsAre(101));
    EXPECT_NE(TakePass().successCode, 0) << "taken already";
    // The count runs on through the event: 2 + 1 = 3 clears the second step, which is then taken
    // by its id.
    Summon(1);
    const ResponseBeastDemonEventReward second = TakePass(1);
    EXPECT_THAT(ItemsOf(second), testing::ElementsAre(102));
    EXPECT_TRUE(second.summonPass[1].isRewarded);
}

TEST_F(BackendBeastDemonEventsTest, ASummonPaidInWhatTheServerDoesNotCountFillsNoPass) {
    Start();
    // Paid in item 101, which is not a synced currency here, five summons leave the count at 0.
    // One paid in the gem then clears the first step, so the price item made the difference.
    Summon(5, 101);
    EXPECT_EQ(State().summonCount, 0);
    EXPECT_FALSE(State().summonPass[0].isCleared);
    Summon(1);
    EXPECT_TRUE(State().summonPass[0].isCleared);
}

TEST_F(BackendBeastDemonEventsTest, ReportsCountUpToTheGoalForTheDayAndTheServerCountsChatItself) {
    Start();
    EXPECT_NE(Report(INPUT_CHAT, 1).successCode, 0) << "the server counts chat lines itself";
    // A report of nothing is refused, although its type is one the client may report.
    EXPECT_NE(Report(CLEAR_BOSS_RAID, 0).successCode, 0);
    // A report is one raid cleared, whatever it claims.
    ResponseBeastDemonEventDto state = Report(CLEAR_BOSS_RAID, 50);
    EXPECT_EQ(state.quest[0].progressAmount, 1);
    EXPECT_FALSE(state.quest[0].isCleared);
    // With the report before, this makes four accepted reports against a goal of 3, and progress
    // stops at 3.
    for (int clear = 0; clear < 3; ++clear) {
        state = Report(CLEAR_BOSS_RAID, 1);
    }
    EXPECT_EQ(state.quest[0].progressAmount, 3) << "no more than the goal";
    EXPECT_TRUE(state.quest[0].isCleared);
    // A chat line reaches the quest as an action announced inside the backend, which is the way
    // open to it now that the client's report is refused.
    backend->Operate([&](Context& context) {
        Announce(context, ActionSeen{ann.characterId, MissionPassMissionType::InputChat, 1});
    });
    EXPECT_THAT(ItemsOf(TakeQuests(1)), testing::ElementsAre(102)) << "the quest asked for alone";
    // Quest 1 was taken just before, so asking for all pays quest 0 alone.
    EXPECT_THAT(ItemsOf(TakeQuests()), testing::ElementsAre(101));
    EXPECT_NE(TakeQuests().successCode, 0) << "taken for the day";

    // One day on, the run of two days still holds. Progress and the taken mark belong to the day
    // and not to the run.
    Pass(TimeSpan::FromDays(1));
    state = State();
    EXPECT_EQ(state.quest[0].progressAmount, 0) << "a new Korean day starts afresh";
    EXPECT_FALSE(state.quest[0].isRewarded);
}

// Issue 68: one chat line a day paid each free character counted goods, and an account holds ten. A quest
// that pays what the server counts is taken by one character of an account a day; the others keep the rest.
TEST_F(BackendBeastDemonEventsTest, AQuestThatPaysCountedGoodsIsTakenByOneCharacterOfAnAccountADay) {
    // Bundle 2 now pays the synced gem while bundle 1 still pays an item the server does not
    // count, so the two quests fall on either side of the account rule.
    Publish("mailBundleData",
            R"([{"id": 0, "isGroup": true, "bundleGroup": "[]"},
                {"id": 1, "isGroup": false, "bundle": "{\"itemId\": 101, \"itemCount\": 5}"},
                {"id": 2, "isGroup": false, "bundle": "{\"itemId\": 20300, \"itemCount\": 7}"}])");
    const TestPlayer annsSecond = AnotherCharacter("ann");
    // Each character needs a run of its own before its chat line counts. A start during a run
    // keeps that run, so calling this again the next day does no harm. A failed ASSERT leaves this
    // lambda but not the test.
    const auto chatOnce = [&](const TestPlayer& player) {
        ASSERT_EQ(
            Await(CloudOf(player).Of<BeastDemonEventRequests>().AsyncBeastDemonEventStart({})).successCode,
            0);
        backend->Operate([&](Context& context) {
            Announce(context, ActionSeen{player.characterId, MissionPassMissionType::InputChat, 1});
        });
    };
    const auto take = [&](const TestPlayer& player, int questId) {
        return ItemsOf(Await(
            CloudOf(player).Of<BeastDemonEventRequests>().AsyncBeastDemonEventQuestReward({}, questId)));
    };
    // Both quests ask for one chat line, so a single announcement clears both. They have to be
    // published before the characters chat.
    Publish("beastDemonEventDailyQuestData",
            R"([{"id": 0, "eventId": 0, "questType": 5, "questValue": 1, "rewardMailBundleId": 1},
                {"id": 1, "eventId": 0, "questType": 5, "questValue": 1, "rewardMailBundleId": 2}])");
    chatOnce(ann);
    chatOnce(annsSecond);
    EXPECT_THAT(take(ann, 1), testing::ElementsAre(SYNCED_GEM));

    // The second character did not take quest 1 itself, yet sees it as rewarded. Asking for all
    // therefore gives it just quest 0, whose goods are not counted.
    const ResponseBeastDemonEventDto second =
        Await(CloudOf(annsSecond).Of<BeastDemonEventRequests>().AsyncBeastDemonEventData({}));
    ASSERT_EQ(second.quest.size(), 2u);
    EXPECT_FALSE(second.quest[0].isRewarded);
    EXPECT_TRUE(second.quest[1].isRewarded) << "taken by another character of the account";
    EXPECT_THAT(take(annsSecond, ALL), testing::ElementsAre(101));

    // The account's claim lasts for the Korean day, so the next day the other character may be the
    // one to take the counted goods.
    Pass(TimeSpan::FromDays(1));
    chatOnce(annsSecond);
    EXPECT_THAT(take(annsSecond, 1), testing::ElementsAre(SYNCED_GEM)) << "a new Korean day";
}

TEST_F(BackendBeastDemonEventsTest, ASpendGivenBackLeavesTodaysQuestUnlessItsRewardWasTaken) {
    // Spending the gem moves this quest. With spends of 30 against a goal of 50, one spend falls
    // short and two clear it.
    Publish("beastDemonEventDailyQuestData",
            R"([{"id": 2, "eventId": 0, "questType": 0, "questValue": 50, "rewardMailBundleId": 1}])");
    const CurrencyRequests currency = CloudOf(ann).Of<CurrencyRequests>();
    // The spend id ties a spend to its later return, so each spend in the test has its own name.
    const auto spend = [&](const std::string& spendId) {
        return Await(currency.Spend({.spendId = spendId, .key = SYNCED_GEM, .amount = 30}, {})).IsSuccess();
    };
    const auto giveBack = [&](const std::string& spendId) {
        return Await(currency.ReturnSpend(spendId, {})).IsSuccess();
    };
    Start();
    // 90 gems pay three spends of 30. The fourth one below is covered by what was given back in
    // between.
    GiveItem(ann, SYNCED_GEM, 90);
    ASSERT_TRUE(spend("yesterday"));
    Pass(TimeSpan::FromDays(1));
    ASSERT_TRUE(spend("first"));
    ASSERT_TRUE(giveBack("yesterday"));
    EXPECT_EQ(State().quest[0].progressAmount, 30)
        << "an earlier day's spend counted on quests that are over";
    ASSERT_TRUE(giveBack("first"));
    EXPECT_EQ(State().quest[0].progressAmount, 0);

    // Two spends make 60 and clear the goal of 50. Giving one back would leave 30, below a goal
    // already paid out, so the return is refused.
    ASSERT_TRUE(spend("second"));
    ASSERT_TRUE(spend("third"));
    ASSERT_EQ(TakeQuests().successCode, 0);
    EXPECT_FALSE(giveBack("third")) << "its reward was taken";
}

TEST_F(BackendBeastDemonEventsTest, PackagesAreMailedWithinTheirLimitAndASyncedPriceIsTakenHere) {
    Start();
    // 25 gems at 10 a package: the first purchase leaves 15 and the second leaves 5. Adding 20 the
    // next day makes 25 again, and a purchase of two costs 20 and leaves 5.
    GiveItem(ann, SYNCED_GEM, 25);
    const size_t mails = MailCount();
    EXPECT_EQ(Buy(0, 1).successCode, 0);
    EXPECT_EQ(MailCount(), mails + 1);
    EXPECT_EQ(Balance(ann, SYNCED_GEM), 15);
    EXPECT_NE(Buy(0, 2).successCode, 0) << "two a day at most";
    EXPECT_EQ(Balance(ann, SYNCED_GEM), 15) << "a refused purchase takes nothing";
    EXPECT_EQ(Buy(0, 1).successCode, 0);
    EXPECT_EQ(State().product[0].purchaseCount, 2);
    // No gold was ever given to ann, yet the purchase succeeds: a price in a currency the server
    // does not sync is not checked against a balance.
    EXPECT_EQ(Buy(1, 5).successCode, 0) << "the game's own currency, without a limit";
    EXPECT_NE(Buy(1, 100).successCode, 0) << "more than the confirm offers";
    Pass(TimeSpan::FromDays(1));
    EXPECT_EQ(State().product[0].purchaseCount, 0) << "the daily limit starts afresh";
    GiveItem(ann, SYNCED_GEM, 20);
    EXPECT_EQ(Buy(0, 2).successCode, 0);
    EXPECT_EQ(Balance(ann, SYNCED_GEM), 5) << "each package of the purchase is paid";
}

TEST_F(BackendBeastDemonEventsTest, ARefusedPurchaseTakesNothingAndMailsNothing) {
    constexpr int UNKNOWN = 9;
    constexpr int HELD = 100;
    // Purchases that have to fail for their package or count alone, all run while ann has gems to
    // spare.
    struct Case {
        const char* what;
        int productId;
        int count;
    };
    // At 10 gems each, 1 << 30 packages cost more than a 32-bit int can hold, and a count of -1
    // would come to a negative price. Neither may turn into a payment that passes.
    const Case cases[] = {
        {"an unknown package", UNKNOWN, 1}, {"a count of 0", 0, 0},   {"a negative count", 0, -1},
        {"a huge count", 0, 1 << 30},       {"past the limit", 0, 3},
    };
    // True when the purchase fails and leaves both the gem balance and the number of mails as they
    // were.
    const auto refused = [&](int productId, int count) {
        const double balance = Balance(ann, SYNCED_GEM);
        const size_t mails = MailCount();
        return Buy(productId, count).successCode != 0 && Balance(ann, SYNCED_GEM) == balance &&
               MailCount() == mails;
    };
    Start();
    GiveItem(ann, SYNCED_GEM, 9);
    EXPECT_TRUE(refused(0, 1)) << "a short balance";
    // Tops the 9 gems up to 100. Three packages cost 30, so the case past the limit cannot fail
    // for lack of gems.
    GiveItem(ann, SYNCED_GEM, HELD - 9);
    for (const Case& each : cases) {
        EXPECT_TRUE(refused(each.productId, each.count)) << each.what;
    }
    Pass(TimeSpan::FromDays(3));
    EXPECT_TRUE(refused(0, 1)) << "the run is over";
    EXPECT_EQ(Balance(ann, SYNCED_GEM), HELD);
}

TEST_F(BackendBeastDemonEventsTest, APackageBoughtInTheStoreIsMailedOncePerReceiptWithinItsLimit) {
    constexpr CurrencyGrantSource SOURCE = CurrencyGrantSource::BeastDemonEventPackagePurchase;
    // Claims a purchase under the given id, which serves as the receipt. The package id is sent
    // along and defaults to package 0.
    const auto grantUnder = [&](const std::string& purchaseId, int packageId = 0) {
        const PendingGrant purchase{.grantId = purchaseId, .source = SOURCE, .id = packageId};
        return Await(CloudOf(ann).Of<CurrencyRequests>().Grant(purchase, {})).IsSuccess();
    };
    const auto grant = [&](int packageId = 0) { return BuyForMoney(ann, SOURCE, packageId); };
    EXPECT_FALSE(grant()) << "no event runs yet";
    Start();
    const size_t mails = MailCount();

    const std::string first = OpenPurchase(ann, SOURCE, 0);
    EXPECT_TRUE(grantUnder(first));
    EXPECT_EQ(MailCount(), mails + 1);
    EXPECT_EQ(State().product[0].purchaseCount, 1);
    EXPECT_EQ(Balance(ann, SYNCED_GEM), 0) << "the store took the price";

    EXPECT_TRUE(grantUnder(first)) << "a receipt sent again is answered";
    // Goes past the grant request and straight to the event, which remembers the receipt itself
    // and throws instead of mailing a second time.
    backend->Operate([&](Context& context) {
        EXPECT_THROW(BeastDemonEvents::GrantBought(context, ann.characterId, 0, first), Refusal)
            << "also once its grant id is forgotten";
    });
    EXPECT_EQ(MailCount(), mails + 1) << "and mails nothing";

    EXPECT_FALSE(grantUnder("")) << "no receipt";
    EXPECT_FALSE(grantUnder("unknown")) << "no purchase opened";
    EXPECT_FALSE(grant(7));
    // This purchase is opened while one of the day's two packages is still free, and the next
    // grant uses that one up. The limit thus has to hold when a purchase is granted and not just
    // when it is opened.
    const std::string third = OpenPurchase(ann, SOURCE, 0);
    EXPECT_TRUE(grant());
    EXPECT_FALSE(grantUnder(third)) << "two a day at most";
    EXPECT_EQ(OpenPurchase(ann, SOURCE, 0), "") << "nor is a third opened";
    EXPECT_EQ(MailCount(), mails + 2);
    EXPECT_EQ(State().product[0].purchaseCount, 2);
}

TEST_F(BackendBeastDemonEventsTest, APackageArrivesTitledWithItsNameAndAnUnnamedOneAsADelivery) {
    constexpr TextId PACKAGE_NAME{972030};
    constexpr TextId DELIVERY_TITLE{908606};
    Start();
    // Ten gems pay for package 0. Package 1 is priced in an item the backend does not take, so it
    // needs no gift.
    GiveItem(ann, SYNCED_GEM, 10);
    ASSERT_EQ(Buy(0, 1).successCode, 0);
    ASSERT_EQ(Buy(1, 1).successCode, 0);

    std::vector<TextId> titles;
    for (const MailUnitDto& mail : Mails()) {
        titles.push_back(mail.clientMailForm.bundle.messageLmk);
    }
    // The mailbox may hold other mail and in any order, so the two titles need only be among those
    // found.
    EXPECT_THAT(titles, testing::IsSupersetOf({PACKAGE_NAME, DELIVERY_TITLE}));
}

}  // namespace
}  // namespace ember::backend
