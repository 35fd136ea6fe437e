/*
 * Checks a track that is climbed by paying for its steps, either whole with ApplyDemonDeal or in
 * parts with PartialApplyDemonDeal. Each reply holds the grade, the level, the amount already paid
 * toward the step and its full price, and the tests match these four in that order. The first
 * fixture prices its steps in a currency the server does not check, while the second uses one it
 * keeps and gives the player balances through Operate.
 */
#include <gmock/gmock.h>

#include "backend/common/Currencies.h"
#include "sdk/cloud/soul/SoulRequests.h"
#include "tests/support/BackendTest.h"

namespace ember::backend {
namespace {

using namespace vantel;
using testing::FieldsAre;

/// A demon track of two grades: the first of two levels, the second of one.
class BackendDemonTrackTest : public BackendTest {
protected:
    BackendDemonTrackTest() {
        Publish("demonDealData", R"([
            {"id": 1, "grade": 1, "level": 0, "upgradeCostId": 1, "upgradeCostAmount": 5},
            {"id": 2, "grade": 1, "level": 1, "upgradeCostId": 1, "upgradeCostAmount": 6},
            {"id": 3, "grade": 2, "level": 0, "upgradeCostId": 1, "upgradeCostAmount": 7}])");
    }

    const TestPlayer ann = SignUp("ann");
};

TEST_F(BackendDemonTrackTest, AFullStepLeadsToTheNextLevelThenTheNextGradeThenTheEnd) {
    const SoulRequests souls = CloudOf(ann).Of<SoulRequests>();
    // The player was given nothing, yet the step succeeds, because no table marks currency 1 as
    // kept by the server. Level 0 of grade 1 leads to level 1, whose price of 6 is now due.
    EXPECT_THAT(*Await(souls.ApplyDemonDeal({})).currentDemonDeal, FieldsAre(1, 1, 0, 6));
    EXPECT_THAT(*Await(souls.PartialApplyDemonDeal(6, {})).currentDemonDeal, FieldsAre(2, 0, 0, 7));
    // Past the last step nothing more is owed, and nothing more is taken.
    EXPECT_THAT(*Await(souls.ApplyDemonDeal({})).currentDemonDeal, FieldsAre(2, 1, 0, 0));
    EXPECT_FALSE(Await(souls.ApplyDemonDeal({})).IsSuccess());
    EXPECT_FALSE(Await(souls.PartialApplyDemonDeal(1, {})).IsSuccess());
    // The end is stored as one level past the last row: grade 2 has no level 1 in the table, so
    // the price reads 0.
    EXPECT_THAT(*Await(souls.GetDemonDeal({})).demonDeal, FieldsAre(2, 1, 0, 0));
}

/// A paid track: a free first step, then one priced in a currency the server keeps.
class BackendPaidDemonTrackTest : public BackendTest {
protected:
    static constexpr int COST = 20250;

    BackendPaidDemonTrackTest() {
        Publish("demonDealData", R"([
            {"id": 1, "grade": 1, "level": 0, "upgradeCostId": 20250, "upgradeCostAmount": 0},
            {"id": 2, "grade": 1, "level": 1, "upgradeCostId": 20250, "upgradeCostAmount": 5}])");
        // isSync marks the currency as one whose balance the server holds, so payments in it can
        // be refused.
        Publish("currencyData", R"([{"key": 20250, "isSync": true}])");
    }

    void Give(int amount) {
        backend->Operate([&](Context& context) { Currencies::Add(context, ann.characterId, COST, amount); });
    }

    // Returns 0 when the player has no entry for the currency.
    double Held() {
        double held = 0;
        backend->Operate([&](Context& context) {
            for (const CurrencyKeyValue& balance : Currencies::Of(context, ann.characterId).list) {
                held = balance.key == COST ? balance.value : held;
            }
        });
        return held;
    }

    const TestPlayer ann = SignUp("ann");
};

TEST_F(BackendPaidDemonTrackTest, AFreeStepIsTakenWholeAndAnAmountMustBePositive) {
    const SoulRequests souls = CloudOf(ann).Of<SoulRequests>();
    // The step costs 0, so there is no part of it to pay and even 1 is too much.
    EXPECT_FALSE(Await(souls.PartialApplyDemonDeal(1, {})).IsSuccess());
    EXPECT_FALSE(Await(souls.PartialApplyDemonDeal(0, {})).IsSuccess());
    EXPECT_THAT(*Await(souls.ApplyDemonDeal({})).currentDemonDeal, FieldsAre(1, 1, 0, 5));
}

TEST_F(BackendPaidDemonTrackTest, APaymentThePlayerCannotMakeChangesNothing) {
    const SoulRequests souls = CloudOf(ann).Of<SoulRequests>();
    Await(souls.ApplyDemonDeal({}));
    // 3 lies below both the 4 offered and the 5 owed, so each request fails on the balance alone.
    Give(3);
    EXPECT_FALSE(Await(souls.PartialApplyDemonDeal(4, {})).IsSuccess());
    EXPECT_FALSE(Await(souls.ApplyDemonDeal({})).IsSuccess());
    EXPECT_EQ(Held(), 3);
    EXPECT_THAT(*Await(souls.GetDemonDeal({})).demonDeal, FieldsAre(1, 1, 0, 5));

    // A part payment is kept with the step: 3 of 5 are paid and the level stays where it was.
    EXPECT_THAT(*Await(souls.PartialApplyDemonDeal(3, {})).currentDemonDeal, FieldsAre(1, 1, 3, 5));
    EXPECT_EQ(Held(), 0);
}

}  // namespace
}  // namespace ember::backend
