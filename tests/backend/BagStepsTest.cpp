/*
 * Checks what it costs to enlarge a bag step by step and how many places a bag has at a given
 * step. The fixture publishes a four-row price table; each payment case signs up its own player
 * with 100 of the paying item, pays within one backend operation and reports the balance lost and
 * whether a Refusal was thrown. The capacity test needs no player and swaps the table for an empty
 * one halfway.
 */
#include <gtest/gtest.h>

#include <string>

#include "backend/common/BagSteps.h"
#include "backend/framework/Refusal.h"
#include "tables/shared/SharedStaticDataWrapper.h"
#include "tests/support/BackendTest.h"

namespace ember::backend {
namespace {

// Must equal the costKey and the currency key written as plain numbers in the tables below.
constexpr int POWDER = 20160;
// All rows together cost 61, so a refusal here cannot come from a short purse.
constexpr int PURSE = 100;

/// The paid steps by which the orbs' and the beast demons' bags grow.
class BackendBagStepsTest : public BackendTest {
protected:
    BackendBagStepsTest() {
        // Row 0 costs the least price, row 1 nothing, and row 3, the last, has a price all the same.
        Publish("bagExpansionData", R"([{"id": 0, "bagCount": 3, "costKey": 20160, "costValue": 1},
                                        {"id": 1, "bagCount": 4, "costKey": 20160, "costValue": 0},
                                        {"id": 2, "bagCount": 5, "costKey": 20160, "costValue": 20},
                                        {"id": 3, "bagCount": 6, "costKey": 20160, "costValue": 40}])");
        Publish("currencyData", R"([{"key": 20160, "isSync": true}])");
    }

    struct Paid {
        bool refused = false;
        double spent = 0;
    };

    /// Pays for the steps from a full purse: what they cost, or a refusal.
    Paid PayFor(int step, int count) {
        // Step and count both go into the name, so each case of a test pays from a fresh purse.
        const TestPlayer player = SignUp("player" + std::to_string(step) + "_" + std::to_string(count));
        GiveItem(player, POWDER, PURSE);
        Paid paid;
        try {
            backend->Operate([&](Context& context) {
                BagSteps::PaySteps(context, player.characterId, context.Shared().bagExpansionData, step,
                                   count, "The bag is at its largest");
            });
        } catch (const Refusal&) {
            paid.refused = true;
        }
        // Read after a refusal too, which shows a payment that was begun but not undone.
        paid.spent = PURSE - Balance(player, POWDER);
        return paid;
    }
};

TEST_F(BackendBagStepsTest, EachStepIsPaidAtTheRowItLeaves) {
    EXPECT_EQ(PayFor(0, 1).spent, 1);
    EXPECT_EQ(PayFor(2, 1).spent, 20);
}

TEST_F(BackendBagStepsTest, ARowThatCostsNothingOrTheLastIsNotLeftAndNothingIsPaid) {
    struct Case {
        int step;
        int count;
    };
    // From 0, two steps would pay 1 and then meet the free row 1; from 2, they would pay 20 and
    // then meet the last row.
    for (const Case refused : {Case{1, 1}, Case{0, 2}, Case{3, 1}, Case{2, 2}}) {
        SCOPED_TRACE(testing::Message() << "from " << refused.step << ", " << refused.count << " steps");
        const Paid paid = PayFor(refused.step, refused.count);
        EXPECT_TRUE(paid.refused);
        EXPECT_EQ(paid.spent, 0);
    }
}

TEST_F(BackendBagStepsTest, ABagWithoutRowsHoldsTheDefault) {
    backend->Operate([&](Context& context) {
        const vantel::Table<vantel::BagExpansionData>& steps = context.Shared().bagExpansionData;
        EXPECT_EQ(BagSteps::CapacityAt(steps, 2), 5);
        // A step past the last row, 3, gets that row's capacity.
        EXPECT_EQ(BagSteps::CapacityAt(steps, 9), 6);
    });
    Publish("bagExpansionData", "[]");
    backend->Operate([&](Context& context) {
        EXPECT_EQ(BagSteps::CapacityAt(context.Shared().bagExpansionData, 0), BagSteps::DEFAULT_CAPACITY);
    });
}

}  // namespace
}  // namespace ember::backend
