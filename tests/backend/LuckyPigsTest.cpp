/*
 * Plays the lucky pig through the client's requests and checks what the backend counts, grants and
 * refuses. Spend moves the progress, Obtain turns an earned coin into a held one, and Use turns a
 * held coin into red gems, while State reads the result without changing it. Those three act for
 * ann; tests with another player go through Pig. The published tables leave nothing to chance, so
 * exact amounts can be expected.
 */
#include <gmock/gmock.h>

#include "backend/common/Currencies.h"
#include "engine/base/Clock.h"
#include "sdk/cloud/currency/CurrencyRequests.h"
#include "sdk/cloud/integrated/IntegratedRecords.h"
#include "sdk/cloud/integrated/IntegratedRequests.h"
#include "sdk/cloud/lucky_pig/LuckyPigRequests.h"
#include "tests/support/BackendTest.h"

namespace ember::backend {
namespace {

using namespace vantel;

constexpr int RED_GEM = 102;
constexpr TimeSpan KST_OFFSET = TimeSpan::FromHours(9);

/// The lucky pig as the backend holds it: red gems spent in its days fill its two rows, each full row
/// earning one coin, taken and then spent once for a prize of its row.
class BackendLuckyPigsTest : public BackendTest {
protected:
    BackendLuckyPigsTest() {
        // isSync makes the server count red gems. Without this row a spend is refused, as the last
        // test shows.
        Publish("currencyData", R"([{"key": 102, "isSync": true}])");
        // Thirty-one days from the 1st cover any month whole, so the tests do not depend on the
        // date they run on.
        Publish("luckyPigConstData", R"({"openDay": 1, "eventDurationDay": 31, "minLevel": 1})");
        // The accumulated amounts are running totals: 30 for the first row, then 30 + 50 = 80. The
        // rates decide the prize outright; with [1, 0] the first row pays 7.
        Publish("luckyPigData", R"([{"id": 0, "purchaseRedgemAmount": 30, "accPurchaseRedgemAmount": 30,
                                     "rewardRedgemAmount": [7, 9], "rewardRedgemRate": [1, 0]},
                                    {"id": 1, "purchaseRedgemAmount": 50, "accPurchaseRedgemAmount": 80,
                                     "rewardRedgemAmount": [5, 11], "rewardRedgemRate": [0, 1]}])");
    }

    LuckyPigRequests Pig(const TestPlayer& player) { return CloudOf(player).Of<LuckyPigRequests>(); }
    ResponseLuckyPigDto State() { return Await(Pig(ann).AsyncLuckyPigData({})); }
    ResponseLuckyPigDto Obtain() { return Await(Pig(ann).AsyncGetLuckyPigCoinObtain({})); }
    ResponseLuckyPigDto Use() { return Await(Pig(ann).AsyncGetLuckyPigReward({})); }

    // Gives exactly what is then spent, so the balance ends where it began. The assertion leaves
    // only this helper, so the calling test goes on after a failure.
    void Spend(const TestPlayer& player, int amount) {
        GiveItem(player, RED_GEM, amount);
        ASSERT_TRUE(
            Await(CloudOf(player).Of<CurrencyRequests>().ItemConsume(RED_GEM, amount, 0, false, "test", {}))
                .IsSuccess());
    }

    // A refusal comes back as an ordinary answer with a successCode other than 0, not as an
    // exception.
    static bool Succeeded(const ResponseLuckyPigDto& state) { return state.successCode == 0; }

    // Reads the balance from the backend's own records; a player without a red gem entry counts as
    // 0.
    double RedGems() {
        double held = 0;
        backend->Operate([&](Context& context) {
            for (const CurrencyKeyValue& balance : Currencies::Of(context, ann.characterId).list) {
                held = balance.key == RED_GEM ? balance.value : held;
            }
        });
        return held;
    }

    // Members are initialised before the constructor's body runs, so ann signs up before the
    // tables above are published.
    const TestPlayer ann = SignUp("ann");
};

TEST_F(BackendLuckyPigsTest, SpentRedGemsFillTheRowsAndEachFullRowEarnsACoin) {
    ResponseLuckyPigDto state = State();
    ASSERT_TRUE(Succeeded(state));
    EXPECT_EQ(state.obtainableCoinAmount, 0);
    EXPECT_EQ(state.maxPurchaseAmount, 30);
    EXPECT_EQ(state.currPurchaseAmount, 0);
    // The first 30 of the 40 fill row 0 and earn a coin; the other 10 count towards the 50 of row
    // 1.
    Spend(ann, 40);
    state = State();
    EXPECT_EQ(state.obtainableCoinAmount, 1);
    EXPECT_EQ(state.purchaseDataId, 1);
    EXPECT_EQ(state.maxPurchaseAmount, 50);
    EXPECT_EQ(state.currPurchaseAmount, 10);
    // That makes 140 spent, past the 80 that both rows take. The progress stops at 50 of 50 and no
    // third coin appears.
    Spend(ann, 100);
    state = State();
    EXPECT_EQ(state.obtainableCoinAmount, 2);
    EXPECT_EQ(state.currPurchaseAmount, 50) << "all rows are full";
}

TEST_F(BackendLuckyPigsTest, ACoinIsTakenAndSpentOnceForAPrizeOfItsRowThatIsPaidInRedGems) {
    EXPECT_FALSE(Succeeded(Obtain())) << "nothing earned yet";
    EXPECT_FALSE(Succeeded(Use())) << "no coin held";
    // Exactly the price of the first row, so one coin is earned and nothing carries over.
    Spend(ann, 30);
    ResponseLuckyPigDto state = Obtain();
    ASSERT_TRUE(Succeeded(state));
    EXPECT_EQ(state.leftCoinAmount, 1);
    EXPECT_EQ(state.obtainableCoinAmount, 0);
    EXPECT_FALSE(Succeeded(Obtain())) << "the coin was taken";
    state = Use();
    ASSERT_TRUE(Succeeded(state));
    EXPECT_EQ(state.obtainRedgemAmount, 7) << "the first row pays only its first prize";
    EXPECT_EQ(state.leftCoinAmount, 0);
    EXPECT_EQ(state.usedCoinAmount, 1);
    // With one coin used, the next prize is drawn from row 1.
    EXPECT_EQ(state.rewardDataId, 1);
    // The 30 red gems given were all spent, so the balance is the prize alone.
    EXPECT_EQ(RedGems(), 7);
    EXPECT_FALSE(Succeeded(Use())) << "the coin was spent";
}

TEST_F(BackendLuckyPigsTest, TheEventHoldsItsMonthDaysInKoreanTimeAndTheLoadCarriesIt) {
    const ResponseLuckyPigDto state = State();
    const DateTime kst = Clock::UtcNow() + KST_OFFSET;
    // The times are sent in UTC. Midnight of the 1st in Korea is 15:00 UTC on the day before, so
    // the offset is added before day and hour are checked.
    const DateTime start = DateTime::Parse(state.eventStartTime) + KST_OFFSET;
    EXPECT_EQ(start.Day(), 1);
    EXPECT_EQ(start.Month(), kst.Month());
    EXPECT_EQ(start.Hour(), 0);
    EXPECT_EQ(DateTime::Parse(state.eventEndTime) - DateTime::Parse(state.eventStartTime),
              TimeSpan::FromDays(31));
    const auto load = Await(CloudOf(ann).Of<IntegratedRequests>().RequestGetIntegrated({}));
    EXPECT_EQ(load.luckyPig.As<ResponseLuckyPigDto>().eventStartTime, state.eventStartTime);
}

TEST_F(BackendLuckyPigsTest, OutsideItsDaysNothingIsCountedOrTaken) {
    // Replaces the fixture's constants: a duration of 0 leaves no day in the event. The spend
    // itself still succeeds but counts for nothing.
    Publish("luckyPigConstData", R"({"openDay": 1, "eventDurationDay": 0, "minLevel": 1})");
    Spend(ann, 30);
    EXPECT_EQ(State().obtainableCoinAmount, 0);
    EXPECT_FALSE(Succeeded(Obtain()));
}

TEST_F(BackendLuckyPigsTest, EachPlayerCountsOnlyTheirOwnSpends) {
    const TestPlayer bob = SignUp("bob");
    // Enough to fill a first row, so ann would show a coin if spends were added up across players.
    Spend(bob, 30);
    EXPECT_EQ(State().obtainableCoinAmount, 0);
    EXPECT_EQ(Await(Pig(bob).AsyncLuckyPigData({})).obtainableCoinAmount, 1);
}

TEST_F(BackendLuckyPigsTest, RedGemsThatTheServerNeverCountedNeitherPayNorFillThePig) {
    // With no currency marked as counted, the server refuses the spend, and a refused spend must
    // not move the pig either.
    Publish("currencyData", "[]");
    EXPECT_FALSE(Await(CloudOf(ann).Of<CurrencyRequests>().ItemConsume(RED_GEM, 30, 0, false, "test", {}))
                     .IsSuccess());
    EXPECT_EQ(State().obtainableCoinAmount, 0);
}

}  // namespace
}  // namespace ember::backend
