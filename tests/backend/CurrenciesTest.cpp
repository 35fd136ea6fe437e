/*
 * Drives the backend's currency rules through the SDK's currency and mail requests, then compares
 * the answers with the balance that the server holds. The fixture signs up ann before a test body
 * runs, and the tests add further players where ownership matters. Rewards go straight from a
 * grant request to the balance, while products for money first need a purchase id from
 * OpenPurchase, which the grant must then present. Some tests read the shipped tables and others
 * publish small tables of their own, so the expected sums come from one or the other. Time moves
 * only when a test advances the wall clock.
 */
#include <gmock/gmock.h>

#include <string>
#include <utility>
#include <vector>

#include "backend/common/Currencies.h"
#include "engine/base/Clock.h"
#include "sdk/cloud/currency/CurrencyRequests.h"
#include "sdk/cloud/mail/MailRequests.h"
#include "tests/support/BackendTest.h"

namespace ember::backend {
namespace {

using namespace vantel;
using ::testing::ElementsAre;
using ::testing::Pair;

constexpr int RED_GEM = 102;
constexpr int DEMON_GEM = 20007;
constexpr int BLUE_GEM = 101;
// One step of the wall clock for the daily rules. Korea keeps no summer time, so 24 hours always
// land on the next Korean day, whatever the hour at which a test starts.
constexpr TimeSpan DAY = TimeSpan::FromDays(1);

// Rows of the game's own tables, as they ship.
constexpr int MONTHLY_PASS_ATTENDANCE = 400;  // red gems on days 1 and 4, of a ladder of 7 days
// The ladder test runs one day past this length to see the first step come round again.
constexpr int LADDER_DAYS = 7;
constexpr int RED_GEM_TRAINING_MISSION = 35000;  // 100 red gems beside the game's own rewards
constexpr int RED_GEM_PACK = 2010;               // 1,000 red gems for money
constexpr int BIG_RED_GEM_PACK = 2070;           // 300,000 red gems for money
constexpr int BLUE_GEM_PACK = 3010;
constexpr int MONTHLY_PASS = 2000;  // for money, once an account
/// A stage whose level is past every level that the shipped missions ask.
constexpr int GROWN_STAGE = 100;

/// The currencies that buy what the server delivers are counted with the shipped `currencyData`: every gain
/// that the game grants itself is reported by its row, and every spend is paid from the server's count.
class BackendCurrenciesTest : public BackendTest {
protected:
    static CurrencyRequests Currency(const TestPlayer& player) {
        return CloudOf(player).Of<CurrencyRequests>();
    }

    // Asks for ann without naming a grant id, so two calls are two separate requests: a reward
    // paid once is refused the second time. GrantUnder with a repeated id is instead answered with
    // success again.
    ResponseCurrencyGrant Grant(CurrencyGrantSource source, int64_t id) {
        return Await(Currency(ann).RequestGrant(source, id, {}));
    }

    // Sends a grant under an id that the test chooses, for a player that it chooses. That makes it
    // possible to repeat a request, or to present an id that belongs to someone else or to another
    // product.
    ResponseCurrencyGrant GrantUnder(const std::string& grantId, CurrencyGrantSource source, int64_t id,
                                     const TestPlayer& player) {
        return Await(Currency(player).Grant({.grantId = grantId, .source = source, .id = id}, {}));
    }

    // Spends from ann's balance without a spend id. The tests of repeated and returned spends call
    // Spend directly, because they need to name the id.
    ResponseBase Consume(int key, int amount) {
        return Await(Currency(ann).ItemConsume(key, amount, 0, false, "test", {}));
    }

    // The member initializer runs while the fixture is constructed, before SetUp, so the base
    // class must have the backend ready by the end of its constructor. A test that needs a second
    // player signs one up in its own body.
    const TestPlayer ann = SignUp("ann");
};

// The ladder moves one step for each day on which it is claimed. The early refusal without the
// pass and the second claim on day 1 must not use up a step, or the later sum would shift.
TEST_F(BackendCurrenciesTest, TheAttendancePaysItsLadderStepByStepOnceAKoreanDay) {
    EXPECT_FALSE(Grant(CurrencyGrantSource::Attendance, MONTHLY_PASS_ATTENDANCE).IsSuccess())
        << "the monthly pass's ladder is for its holders";
    ASSERT_TRUE(BuyForMoney(ann, CurrencyGrantSource::StorePurchase, MONTHLY_PASS));
    const ResponseCurrencyGrant first = Grant(CurrencyGrantSource::Attendance, MONTHLY_PASS_ATTENDANCE);
    ASSERT_TRUE(first.IsSuccess());
    EXPECT_THAT(first.currency.list,
                testing::Contains(testing::AllOf(testing::Field(&CurrencyKeyValue::key, RED_GEM),
                                                 testing::Field(&CurrencyKeyValue::value, 100))))
        << "the answer carries the balance";
    EXPECT_FALSE(Grant(CurrencyGrantSource::Attendance, MONTHLY_PASS_ATTENDANCE).IsSuccess()) << "once a day";

    // Seven advances lead from day 1 to day 8. Day 4 adds 100 red gems to the 100 of day 1, and
    // day 8 is step 1 of the ladder again, which brings the sum to 300. The other days succeed
    // too, though they add no red gems.
    for (int day = 2; day <= LADDER_DAYS + 1; ++day) {
        WallClock().Advance(DAY);
        ASSERT_TRUE(Grant(CurrencyGrantSource::Attendance, MONTHLY_PASS_ATTENDANCE).IsSuccess()) << day;
    }
    EXPECT_EQ(Balance(ann, RED_GEM), 300) << "days 1 and 4, and day 1 again as the ladder starts over";
    EXPECT_EQ(Balance(ann, BLUE_GEM), 0) << "the game counts its blue gems itself";
    EXPECT_FALSE(Grant(CurrencyGrantSource::Attendance, 999).IsSuccess()) << "no such group";
}

// Covers two sources that pay from table rows: the mission gives 100 red gems once, and the pack
// bought for money then adds 1,000, which makes 1,100.
TEST_F(BackendCurrenciesTest, ATrainingMissionAndAProductForMoneyPayWhatTheirRowsSay) {
    // The mission asks for a level that a fresh character lacks. Without this the first grant
    // would be refused for its condition, and the test would say nothing about paying once.
    RestoreStage(ann, GROWN_STAGE);
    ASSERT_TRUE(Grant(CurrencyGrantSource::TrainingMission, RED_GEM_TRAINING_MISSION).IsSuccess());
    EXPECT_FALSE(Grant(CurrencyGrantSource::TrainingMission, RED_GEM_TRAINING_MISSION).IsSuccess())
        << "once each";
    EXPECT_FALSE(Grant(CurrencyGrantSource::TrainingMission, 1).IsSuccess()) << "no such mission";
    EXPECT_EQ(Balance(ann, RED_GEM), 100);

    ASSERT_TRUE(BuyForMoney(ann, CurrencyGrantSource::StorePurchase, RED_GEM_PACK));
    // OpenPurchase gives an empty string when the server opens no purchase, so the empty id is the
    // refusal here.
    EXPECT_EQ(OpenPurchase(ann, CurrencyGrantSource::StorePurchase, BLUE_GEM_PACK), "")
        << "a product paid in gems comes from no store";
    EXPECT_EQ(Balance(ann, RED_GEM), 1100);
}

// A purchase id is bound to the player and the product that it was opened for, and it pays a
// single time. The refused attempts come first, so the zero balance after them shows that none of
// them paid anything.
TEST_F(BackendCurrenciesTest, AProductForMoneyPaysOnceForEachPurchaseThatTheServerOpenedForIt) {
    const TestPlayer bob = SignUp("bob");
    const std::string bobs = OpenPurchase(bob, CurrencyGrantSource::StorePurchase, BIG_RED_GEM_PACK);
    const std::string forAnother = OpenPurchase(ann, CurrencyGrantSource::StorePurchase, RED_GEM_PACK);
    ASSERT_NE(bobs, "");
    ASSERT_NE(forAnother, "");
    // Four ways to present a wrong id: none at all, one that the server did not open, one opened
    // for bob, and one opened for ann but for the smaller pack. The last would turn a purchase of
    // 1,000 gems into 300,000 if the product were not compared.
    const std::string refusedIds[] = {"", "made up", bobs, forAnother};
    for (const std::string& grantId : refusedIds) {
        EXPECT_FALSE(
            GrantUnder(grantId, CurrencyGrantSource::StorePurchase, BIG_RED_GEM_PACK, ann).IsSuccess())
            << "'" << grantId << "'";
    }
    EXPECT_FALSE(Grant(CurrencyGrantSource::StarterPackagePurchase, 1).IsSuccess()) << "a package the same";
    EXPECT_EQ(Balance(ann, RED_GEM), 0);

    const std::string opened = OpenPurchase(ann, CurrencyGrantSource::StorePurchase, BIG_RED_GEM_PACK);
    ASSERT_TRUE(GrantUnder(opened, CurrencyGrantSource::StorePurchase, BIG_RED_GEM_PACK, ann).IsSuccess());
    // A client that lost the first answer may send the same id again. It gets success, but the
    // balance stays at 300,000 instead of rising to 600,000.
    EXPECT_TRUE(GrantUnder(opened, CurrencyGrantSource::StorePurchase, BIG_RED_GEM_PACK, ann).IsSuccess())
        << "sent again, it has the balances again";
    EXPECT_EQ(Balance(ann, RED_GEM), 300'000) << "once";
    // The earlier refusal did not use up this id: presented with its own product it still pays
    // 1,000, on top of the 300,000.
    EXPECT_TRUE(GrantUnder(forAnother, CurrencyGrantSource::StorePurchase, RED_GEM_PACK, ann).IsSuccess());
    EXPECT_EQ(Balance(ann, RED_GEM), 301'000) << "the other purchase pays its own row";
}

// The limit of a row is checked at two moments. Opening is refused once the product has been paid
// for, and the grant checks again, since several purchases can be open at the same time.
TEST_F(BackendCurrenciesTest, AProductForMoneyIsSoldWithinItsRowsLimit) {
    ASSERT_TRUE(BuyForMoney(ann, CurrencyGrantSource::StorePurchase, MONTHLY_PASS));
    EXPECT_EQ(OpenPurchase(ann, CurrencyGrantSource::StorePurchase, MONTHLY_PASS), "") << "once an account";

    // Two opened before either was paid: the limit holds at the grant as well.
    const TestPlayer bob = SignUp("bob");
    const std::string first = OpenPurchase(bob, CurrencyGrantSource::StorePurchase, MONTHLY_PASS);
    const std::string second = OpenPurchase(bob, CurrencyGrantSource::StorePurchase, MONTHLY_PASS);
    // The first payment uses up the account's single pass, so the second id is refused although it
    // was opened before that payment.
    EXPECT_TRUE(GrantUnder(first, CurrencyGrantSource::StorePurchase, MONTHLY_PASS, bob).IsSuccess());
    EXPECT_FALSE(GrantUnder(second, CurrencyGrantSource::StorePurchase, MONTHLY_PASS, bob).IsSuccess());
}

// The stand-in store takes no money, so a backend that other games share gives nothing away for it unless its
// operator chose to.
TEST_F(BackendCurrenciesTest, ABackendWithoutTheFreeStoreOpensNoPurchaseForMoney) {
    EXPECT_FALSE(BackendOptions{}.freeStore) << "off unless the operator turns it on";
    // The option is changed inside the running backend through Operate, so this test can turn the
    // store off and on again without a restart. The other tests rely on it being on from the
    // start.
    backend->Operate([](Context& context) { context.service.freeStore = false; });
    // One product that can be bought repeatedly and one limited to once an account, to show that
    // the switch comes before the rules of the single row.
    const std::pair<CurrencyGrantSource, int64_t> products[] = {
        {CurrencyGrantSource::StorePurchase, BIG_RED_GEM_PACK},
        {CurrencyGrantSource::StorePurchase, MONTHLY_PASS},
    };
    for (const auto& [source, id] : products) {
        EXPECT_EQ(OpenPurchase(ann, source, id), "") << id;
    }
    EXPECT_EQ(Balance(ann, RED_GEM), 0);

    // With the store on again the same pack can be bought, so the refusals above came from the
    // switch and left nothing behind that blocks a later purchase.
    backend->Operate([](Context& context) { context.service.freeStore = true; });
    EXPECT_TRUE(BuyForMoney(ann, CurrencyGrantSource::StorePurchase, BIG_RED_GEM_PACK));
    EXPECT_EQ(Balance(ann, RED_GEM), 300'000);
}

// An opened purchase that is not paid leaves a row in the database. A bound on those rows keeps a
// player who opens many and pays none from filling the table; the oldest go first.
TEST_F(BackendCurrenciesTest, PurchasesLeftOpenAreForgottenBeyondAFew) {
    constexpr int OPENED = 25;
    std::vector<std::string> opened;
    for (int i = 0; i < OPENED; ++i) {
        // A second between the purchases gives them different times, so it is clear which is the
        // oldest. With equal times the choice of the forgotten one could be arbitrary.
        WallClock().Advance(TimeSpan::FromSeconds(1));
        opened.push_back(OpenPurchase(ann, CurrencyGrantSource::StorePurchase, RED_GEM_PACK));
    }
    // Of 25 purchases the first is beyond the bound, so its id is now as unknown as an invented
    // one, while the newest still pays.
    EXPECT_FALSE(
        GrantUnder(opened.front(), CurrencyGrantSource::StorePurchase, RED_GEM_PACK, ann).IsSuccess());
    EXPECT_TRUE(GrantUnder(opened.back(), CurrencyGrantSource::StorePurchase, RED_GEM_PACK, ann).IsSuccess());
    int kept = 0;
    // No request used here reports how many purchases are open, so the count is read from the
    // table itself, for ann's character alone.
    backend->Operate([&](Context& context) {
        kept = context.db
                   .One("SELECT count(*) AS n FROM currency_store_purchases WHERE character = ?",
                        {ann.characterId})
                   .Int("n");
    });
    EXPECT_LE(kept, 20);
}

// The refusal must name the currency that is short, and not merely fail. Both currencies are tried
// at a balance of zero.
TEST_F(BackendCurrenciesTest, ASpendBeyondTheServersCountIsRefusedWithTheCurrency) {
    for (const int key : {RED_GEM, DEMON_GEM}) {
        const ResponseBase refused = Consume(key, 100);
        EXPECT_FALSE(refused.IsSuccess()) << key;
        EXPECT_EQ(refused.customErrorCode, ResponseBase::LACK_OF_CURRENCY) << key;
        EXPECT_EQ(refused.currencyKey, key);
    }

    // 150 covers one spend of 100 but not two. The second finds 50 left and is refused whole; it
    // does not take the 50.
    GiveItem(ann, RED_GEM, 150);
    EXPECT_TRUE(Consume(RED_GEM, 100).IsSuccess());
    EXPECT_FALSE(Consume(RED_GEM, 100).IsSuccess());
    EXPECT_EQ(Balance(ann, RED_GEM), 50) << "a refusal takes nothing";
    EXPECT_FALSE(Consume(BLUE_GEM, 100).IsSuccess()) << "a currency that the server does not hold";
}

TEST_F(BackendCurrenciesTest, OnePlayersGainsAreTheirOwn) {
    // Both players claim the same mission. Once each therefore means once for a character: ann's
    // claim neither pays bob nor uses up his.
    const TestPlayer bob = SignUp("bob");
    RestoreStage(ann, GROWN_STAGE);
    RestoreStage(bob, GROWN_STAGE);
    ASSERT_TRUE(Grant(CurrencyGrantSource::TrainingMission, RED_GEM_TRAINING_MISSION).IsSuccess());
    EXPECT_EQ(Balance(bob, RED_GEM), 0);
    EXPECT_TRUE(
        Await(Currency(bob).RequestGrant(CurrencyGrantSource::TrainingMission, RED_GEM_TRAINING_MISSION, {}))
            .IsSuccess());
    EXPECT_EQ(Balance(ann, RED_GEM), 100);
}

// A spend id lets a client repeat or undo a spend whose answer was lost. The server remembers the
// id with its outcome, so a repeat takes nothing more, and an id that was given back stays closed.
// Ann's balance goes 300, 200, 200 on the repeat, then 300 after the return, and a second return
// adds nothing.
TEST_F(BackendCurrenciesTest, ASpendIdIsPaidOnceAndASpendGivenBackIsNeverPaid) {
    GiveItem(ann, RED_GEM, 300);
    const auto spend = [&](const std::string& spendId) {
        return Await(Currency(ann).Spend({.spendId = spendId, .key = RED_GEM, .amount = 100}, {}));
    };
    const auto giveBack = [&](const std::string& spendId) {
        return Await(Currency(ann).ReturnSpend(spendId, {}));
    };
    ASSERT_TRUE(spend("lost").IsSuccess());
    EXPECT_TRUE(spend("lost").IsSuccess()) << "the first answer again";
    EXPECT_EQ(Balance(ann, RED_GEM), 200) << "paid once";

    const ResponseCurrencyGrant returned = giveBack("lost");
    ASSERT_TRUE(returned.IsSuccess());
    EXPECT_THAT(returned.currency.list,
                testing::Contains(testing::AllOf(testing::Field(&CurrencyKeyValue::key, RED_GEM),
                                                 testing::Field(&CurrencyKeyValue::value, 300))));
    EXPECT_TRUE(giveBack("lost").IsSuccess());
    EXPECT_EQ(Balance(ann, RED_GEM), 300) << "given back once";
    EXPECT_FALSE(spend("lost").IsSuccess()) << "a spend given back is not paid again";

    // The return may overtake the spend on its way. Nothing was paid, so nothing is added, but the
    // id is closed, and the spend that arrives later is refused. Otherwise the player would pay
    // for something the client has already given up.
    ASSERT_TRUE(giveBack("never came").IsSuccess());
    EXPECT_FALSE(spend("never came").IsSuccess()) << "one that comes after it was given back";
    EXPECT_EQ(Balance(ann, RED_GEM), 300);

    const TestPlayer bob = SignUp("bob");
    ASSERT_TRUE(spend("ann's").IsSuccess());
    // Bob's call succeeds although the id is ann's, but it moves no gems for either of them: ids
    // are looked up for the caller's own character.
    EXPECT_TRUE(Await(Currency(bob).ReturnSpend("ann's", {})).IsSuccess());
    EXPECT_EQ(Balance(ann, RED_GEM), 200) << "another's id gives nothing back";
    EXPECT_EQ(Balance(bob, RED_GEM), 0);
}

// Ids cannot be kept without end, so they are dropped by age and by number. Each spend costs 1
// gem, which makes the balance a count of the spends that were really charged. The 1,000 gems must
// cover CALL_IDS_KEPT and three more, which matters if that constant grows.
TEST_F(BackendCurrenciesTest, TheIdsOfSpendsAreKeptForABoundedTimeAndCount) {
    GiveItem(ann, RED_GEM, 1000);
    const auto spend = [&](const std::string& spendId) {
        return Await(Currency(ann).Spend({.spendId = spendId, .key = RED_GEM, .amount = 1}, {})).IsSuccess();
    };
    ASSERT_TRUE(spend("old"));
    // A call between keeps the login alive.
    WallClock().Advance(DAY * (Currencies::CALL_ID_DAYS - 1));
    ASSERT_TRUE(spend("old"));
    // The id is now CALL_ID_DAYS + 1 days past its first payment. The spend in between was a
    // repeat and free, so the charges are the first and this one: 1,000 less 2 is 998.
    WallClock().Advance(DAY * 2);
    ASSERT_TRUE(spend("old"));
    EXPECT_EQ(Balance(ann, RED_GEM), 998) << "forgotten after the days kept, and not before";

    // Fills the whole allowance with new ids, a second apart so that their order by age is
    // certain. This pushes out the id "old", which was charged just before the loop.
    for (int i = 0; i < Currencies::CALL_IDS_KEPT; ++i) {
        WallClock().Advance(TimeSpan::FromSeconds(1));
        ASSERT_TRUE(spend(std::to_string(i)));
    }
    // The newest id is still remembered and costs nothing, while "old" is charged as if new. That
    // is the single extra gem in the expected balance, beside one for each id of the loop.
    ASSERT_TRUE(spend(std::to_string(Currencies::CALL_IDS_KEPT - 1)));
    ASSERT_TRUE(spend("old"));
    EXPECT_EQ(Balance(ann, RED_GEM), 998 - Currencies::CALL_IDS_KEPT - 1)
        << "the oldest beyond the count is forgotten";
}

// The same mission under the same grant id is answered with success again but counted once, where
// a new request for it would be refused. Purchases open a fresh id each time, so two packs both
// pay: 100 and twice 1,000 make 2,100.
TEST_F(BackendCurrenciesTest, AGrantIdIsCountedOnceHoweverOftenItComes) {
    RestoreStage(ann, GROWN_STAGE);
    const PendingGrant mission{
        .grantId = "done", .source = CurrencyGrantSource::TrainingMission, .id = RED_GEM_TRAINING_MISSION};
    ASSERT_TRUE(Await(Currency(ann).Grant(mission, {})).IsSuccess());
    const ResponseCurrencyGrant again = Await(Currency(ann).Grant(mission, {}));
    EXPECT_TRUE(again.IsSuccess()) << "the balances again";
    EXPECT_EQ(Balance(ann, RED_GEM), 100);
    ASSERT_TRUE(BuyForMoney(ann, CurrencyGrantSource::StorePurchase, RED_GEM_PACK));
    ASSERT_TRUE(BuyForMoney(ann, CurrencyGrantSource::StorePurchase, RED_GEM_PACK));
    EXPECT_EQ(Balance(ann, RED_GEM), 2100) << "another purchase of the same product";
}

TEST_F(BackendCurrenciesTest, TheBundlesOfATimeAttackMissionAndTheNewUserGuidePayOnceAsTheGameGivesThem) {
    // These small tables replace the shipped ones, so the sums below can be worked out from the
    // rows here. Bundle 0 is a single reward and bundle 1 a group of two, and in both the reward
    // is JSON held as a string inside the JSON row. The rows ask for no level or stage, so fresh
    // characters can claim them.
    Publish("mailBundleData", R"([
        {"id": 0, "bundle": "{\"itemId\": 102, \"itemCount\": 30}"},
        {"id": 1, "isGroup": true,
         "bundleGroup": "[{\"itemId\": 20007, \"itemCount\": 5}, {\"itemId\": 102, \"itemCount\": 7}]"}])");
    Publish("timeAttackMissionData", R"([{"id": 8, "mailBundleIds": [0, 1], "prevConditionId": -1}])");
    Publish("newUserGuideEventQuestData", R"([{"id": 3, "rewardMailBundleId": 1}])");
    Publish("newUserGuideEventConstData", R"({"allClearRewardMailBundleId": 1})");
    // A source with the row to claim and the balances expected afterwards. Mission 8 pays both
    // bundles: 30 and 7 make 37 red gems, beside 5 demon gems. Quest 3 pays bundle 1 alone, 7 and
    // 5.
    struct Case {
        CurrencyGrantSource source;
        int64_t id;
        int64_t redGems;
        int64_t demonGems;
    };
    const Case cases[] = {
        {CurrencyGrantSource::TimeAttackMission, 8, 37, 5},
        {CurrencyGrantSource::NewUserGuideQuest, 3, 7, 5},
        // The game gives the first entry of the all-clear bundle alone.
        {CurrencyGrantSource::NewUserGuideAllClear, 0, 0, 5},
    };
    for (const Case& each : cases) {
        // A new player for each case starts with empty balances, so the expected numbers are the
        // reward alone. The source's number keeps the names apart.
        const TestPlayer player = SignUp("p" + std::to_string(static_cast<int>(each.source)));
        const auto quest = [&] {
            return Await(Currency(player).RequestGrant(CurrencyGrantSource::NewUserGuideQuest, 3, {}));
        };
        // The all-clear reward needs the quests to be paid first. The published table has a single
        // quest, so one claim completes it.
        if (each.source == CurrencyGrantSource::NewUserGuideAllClear) {
            EXPECT_FALSE(Await(Currency(player).RequestGrant(each.source, each.id, {})).IsSuccess())
                << "before the quests";
            ASSERT_TRUE(quest().IsSuccess());
            // The quest has just paid 7 red and 5 demon gems. Both are set to zero here, or they
            // would be added to the reward under test.
            backend->Operate([&](Context& context) {
                Currencies::Set(context, player.characterId, RED_GEM, 0);
                Currencies::Set(context, player.characterId, DEMON_GEM, 0);
            });
        }
        const auto grant = [&] { return Await(Currency(player).RequestGrant(each.source, each.id, {})); };
        ASSERT_TRUE(grant().IsSuccess()) << static_cast<int>(each.source);
        EXPECT_FALSE(grant().IsSuccess()) << "once";
        EXPECT_EQ(Balance(player, RED_GEM), each.redGems) << static_cast<int>(each.source);
        EXPECT_EQ(Balance(player, DEMON_GEM), each.demonGems) << static_cast<int>(each.source);
    }
    EXPECT_FALSE(Grant(CurrencyGrantSource::TimeAttackMission, 9).IsSuccess()) << "no such mission";
    EXPECT_FALSE(Grant(CurrencyGrantSource::NewUserGuideQuest, 4).IsSuccess()) << "no such quest";
}

// The shipped rows: a time attack mission asks level 36 and stage 44 and counts to stage 50, the next waits
// for it; the guide opens at level 30, a day at a time, with quests of levels.
TEST_F(BackendCurrenciesTest, AOneTimeRewardPaysOnlyOnceTheServerSeesItsConditionMet) {
    constexpr int FIRST_TIME_ATTACK = 0;
    constexpr int SECOND_TIME_ATTACK = 1;
    constexpr int FIRST_DAYS_QUEST = 1;
    constexpr int LEVEL_40_QUEST = 10;  // on the third day
    constexpr int SECOND_DAYS_QUEST = 5;
    constexpr int FIRST_MISSION = 1000;  // before any level is asked
    constexpr int LEVEL_15_MISSION = 22000;
    const auto granted = [&](CurrencyGrantSource source, int64_t id) {
        return Grant(source, id).IsSuccess();
    };

    EXPECT_TRUE(granted(CurrencyGrantSource::TrainingMission, FIRST_MISSION));
    EXPECT_FALSE(granted(CurrencyGrantSource::TrainingMission, LEVEL_15_MISSION)) << "a fresh character";
    EXPECT_FALSE(granted(CurrencyGrantSource::TrainingMission, RED_GEM_TRAINING_MISSION));
    EXPECT_FALSE(granted(CurrencyGrantSource::TimeAttackMission, FIRST_TIME_ATTACK));
    EXPECT_FALSE(granted(CurrencyGrantSource::NewUserGuideQuest, FIRST_DAYS_QUEST));
    EXPECT_FALSE(granted(CurrencyGrantSource::NewUserGuideAllClear, 0));

    // Stage 49 is one short of the 50 that the mission counts to, though past the 44 that opens
    // it. It is enough for the level 15 mission and for the guide's first day.
    RestoreStage(ann, 49);
    EXPECT_FALSE(granted(CurrencyGrantSource::TimeAttackMission, FIRST_TIME_ATTACK)) << "it counts to 50";
    EXPECT_TRUE(granted(CurrencyGrantSource::TrainingMission, LEVEL_15_MISSION));
    EXPECT_TRUE(granted(CurrencyGrantSource::NewUserGuideQuest, FIRST_DAYS_QUEST));
    EXPECT_FALSE(granted(CurrencyGrantSource::NewUserGuideQuest, SECOND_DAYS_QUEST)) << "on the first day";
    EXPECT_FALSE(granted(CurrencyGrantSource::NewUserGuideQuest, LEVEL_40_QUEST)) << "its day has not come";
    RestoreStage(ann, GROWN_STAGE);
    // Must be asked before the first mission is claimed: at this stage its own count is met, and
    // only the unclaimed predecessor holds it back. After the next line it would pay.
    EXPECT_FALSE(granted(CurrencyGrantSource::TimeAttackMission, SECOND_TIME_ATTACK)) << "the one before";
    EXPECT_TRUE(granted(CurrencyGrantSource::TimeAttackMission, FIRST_TIME_ATTACK));
    EXPECT_TRUE(granted(CurrencyGrantSource::TimeAttackMission, SECOND_TIME_ATTACK));
    // Each advance opens one more day of the guide: the second day's quest pays after one, the
    // third day's after two. The stage was raised before, so the days are what is being waited
    // for.
    WallClock().Advance(DAY);
    EXPECT_TRUE(granted(CurrencyGrantSource::NewUserGuideQuest, SECOND_DAYS_QUEST));
    WallClock().Advance(DAY);
    EXPECT_TRUE(granted(CurrencyGrantSource::NewUserGuideQuest, LEVEL_40_QUEST));
    EXPECT_FALSE(granted(CurrencyGrantSource::NewUserGuideAllClear, 0)) << "other quests wait";
}

/// Boxes of each kind that the server opens, three at once: a random box draws by its cumulative rates, in
/// which the first bundle here has no chance, and the same rewards of many boxes come as one.
TEST_F(BackendCurrenciesTest, EachBoxHeldPaysItsBundleForEachBoxAndLikeRewardsComeTogether) {
    constexpr int RANDOM_BOX = 30001;
    constexpr int OWNED_RANDOM_BOX = 30003;
    constexpr int PICK_UP_BOX = 30005;
    constexpr int PICK_UP_BOX_PAST_ITS_TABLE = 30006;
    constexpr int UNCOUNTED_BOX = 30007;
    constexpr int BOXES = 3;
    constexpr int FIRST_CHOICE = 0;
    // Unlike the shipped table, this one has the server count blue gems, so Balance can follow
    // them. The three boxes that open lead to bundle 1 by different ways: the random boxes through
    // row 7, where the rates 0 and 1 leave bundle 0 no chance, and the pick-up box through row 0
    // and the first choice.
    Publish("currencyData", R"([{"key": 101, "isSync": true}, {"key": 20007, "isSync": true},
        {"key": 30001, "isSync": true, "obtainType": 1, "obtainParams": [7]},
        {"key": 30003, "isSync": true, "obtainType": 3, "obtainParams": [7]},
        {"key": 30005, "isSync": true, "obtainType": 5, "obtainParams": [0]},
        {"key": 30006, "isSync": true, "obtainType": 5, "obtainParams": [1]},
        {"key": 30007, "isSync": false, "obtainType": 1, "obtainParams": [7]}])");
    Publish("randomBoxData", R"([{"id": 7, "mailBundleIds": [0, 1], "rates": [0, 1]}])");
    Publish("pickupBoxData", R"([{"id": 0, "mailBundleIds": [1]}])");
    Publish("mailBundleData", R"([
        {"id": 0, "isGroup": false, "bundle": "{\"itemId\": 101, \"itemCount\": 1000}"},
        {"id": 1, "isGroup": true,
         "bundleGroup": "[{\"itemId\": 101, \"itemCount\": 2}, {\"itemId\": 20007, \"itemCount\": 3}]"}])");
    const MailRequests mails = CloudOf(ann).Of<MailRequests>();
    const auto open = [&](int box, int amount) {
        return Await(mails.RequestOpenRandomBox(box, amount, FIRST_CHOICE, {}));
    };

    int paid = 0;
    // Three boxes of bundle 1 give 6 blue and 9 demon gems, in two entries instead of six. The
    // balances build up over the kinds, to 18 and 27 after the third, while the boxes themselves
    // are used up.
    for (const int box : {RANDOM_BOX, OWNED_RANDOM_BOX, PICK_UP_BOX}) {
        GiveItem(ann, box, BOXES);
        const ResponseOpenRandomBox opened = open(box, BOXES);
        ASSERT_TRUE(opened.IsSuccess()) << box;
        ++paid;
        std::vector<std::pair<int, int>> rewards;
        for (const MailBundleDto& reward : opened.rewardBundles) {
            rewards.emplace_back(reward.itemId, reward.itemCount);
        }
        EXPECT_THAT(rewards, ElementsAre(Pair(BLUE_GEM, 2 * BOXES), Pair(DEMON_GEM, 3 * BOXES))) << box;
        EXPECT_EQ(Balance(ann, box), 0) << box;
        EXPECT_EQ(Balance(ann, BLUE_GEM), 2 * BOXES * paid) << box;
        EXPECT_EQ(Balance(ann, DEMON_GEM), 3 * BOXES * paid) << box;
    }

    // A pick-up box whose contents lie past the table, and a box that the server does not count, stay shut.
    GiveItem(ann, PICK_UP_BOX_PAST_ITS_TABLE, 1);
    for (const int box : {PICK_UP_BOX_PAST_ITS_TABLE, UNCOUNTED_BOX}) {
        EXPECT_FALSE(open(box, 1).IsSuccess()) << box;
    }
    EXPECT_EQ(Balance(ann, PICK_UP_BOX_PAST_ITS_TABLE), 1);
    EXPECT_EQ(Balance(ann, BLUE_GEM), 2 * BOXES * paid);
}

}  // namespace
}  // namespace ember::backend
