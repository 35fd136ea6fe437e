/*
 * Checks the flags for the ad pass and the torch pass: where they come from, what can change them,
 * and that a purchase in the store reaches them. A flag takes its first answer from the save, and
 * later calls to the rules or the store can change it. One more test checks that purchase receipts
 * stay in order.
 */
#include "player/rules/passes/PassRules.h"
#include "player/rules/purchase_log/PurchaseLogRules.h"
#include "player/rules/store/StoreRules.h"
#include "tests/support/PlayerTest.h"

namespace ember {
namespace {

class PassRulesTest : public PlayerTest {
protected:
    PassRules& passes = state.Passes();
};

TEST_F(PassRulesTest, AFlagComesFromTheSaveAtItsFirstQuestion) {
    records.userSubDataInfo.IsAdPassActivated = true;
    records.userSubDataInfo.MonthlyPassBoughtTimeTick = services.ServerTimeTick();
    EXPECT_TRUE(passes.HasAdsPass());
    EXPECT_TRUE(passes.HasPass(PassRules::TORCH_PASS_ID));
    EXPECT_FALSE(passes.HasPass(12345));

    auto reloaded = Reloaded();
    EXPECT_TRUE(reloaded->Passes().HasAdsPass());
}

TEST_F(PassRulesTest, AFlagCanOnlyBeSwitchedOn) {
    EXPECT_FALSE(passes.HasAdsPass());
    passes.SetAdsPass(true);
    passes.SetAdsPass(false);
    EXPECT_TRUE(passes.HasAdsPass());

    // Unlike SetAdsPass, TryAddPass takes the false: the flag that stayed on above reads off after
    // it.
    passes.TryAddPass(PassRules::AD_PASS_ID, false);
    EXPECT_FALSE(passes.HasAdsPass());

    passes.SetTorchPass(true);
    EXPECT_TRUE(passes.HasPass(PassRules::TORCH_PASS_ID));
}

TEST_F(PassRulesTest, APurchaseAfterTheFirstQuestionSwitchesTheFlagOn) {
    ASSERT_FALSE(passes.HasAdsPass());
    ASSERT_FALSE(passes.HasPass(PassRules::TORCH_PASS_ID));

    // Both questions were already answered with no, so the store has to change an answer already
    // given.
    state.Store().ActivateAdPass();
    state.Store().SetMonthlyPassBuyTime(services.ServerTimeTick());
    EXPECT_TRUE(passes.HasAdsPass());
    EXPECT_TRUE(passes.HasPass(PassRules::TORCH_PASS_ID));
}

TEST_F(PassRulesTest, ReceiptsAreKeptInTheirOrder) {
    PurchaseLogRules& log = state.PurchaseLog();
    ExpectChangesMarked([&] { log.AddPurchaseLogData({.Receipt = "a", .Time = 1}); });
    log.AddPurchaseLogData({.Receipt = "b", .Time = 2});
    ASSERT_EQ(log.GetPurchaseLogDataList().size(), 2u);
    EXPECT_EQ(log.GetPurchaseLogDataList()[1].Receipt, "b");
}

}  // namespace
}  // namespace ember
