/*
 * Checks the battle pass model against scripted server answers: what a load stores, when a pass
 * counts as active, and which store products lead to a purchase request. Tests queue an answer for
 * a path, await the model call, then read both the cached state and the number of requests sent.
 * The answer has to be queued before the call that consumes it.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/time/KoreanTime.h"
#include "core/time/TimeManager.h"
#include "player/UserInfoManager.h"
#include "player/models/battle_pass/BattlePass.h"
#include "sdk/static_data/VantelStaticData.h"
#include "tests/support/SessionTest.h"
#include "tests/support/SharedTables.h"

namespace ember {
namespace {

namespace BattlePass = Player::BattlePass;

constexpr const char* PASS_URL = "/battle-pass/7";
constexpr const char* PURCHASE_URL = "/battle-pass/7/purchase";
constexpr int64_t PASS_PRODUCT = 990001;

// Server time is read in Korean time, nine hours ahead of UTC, so nine hours come off before the
// offset is added: 18:00 KST with 3600 seconds gives 10:00 UTC.
std::string ServerTimeIn(double seconds) {
    const DateTime kstNow = TimeManager::ServerTimeKstNow();
    return GameExtensions::ToIsoString(kstNow - TimeSpan::FromHours(9) + TimeSpan::FromSeconds(seconds));
}

/// The shipped battle field pass, sold as store product 990001, over a scripted server.
class BattlePassModelTest : public SessionTest {
protected:
    BattlePassModelTest() { vantel::VantelStaticData::Get().SetShared(SharedTables({})); }

    UserInfoManager& user = *Make<UserInfoManager>();

    void Load(const std::string& answer) {
        network->Answer(PASS_URL, answer);
        Await(BattlePass::Init());
    }
};

TEST_F(BattlePassModelTest, AReloadKeepsThePurchaseCountThatTheServerNoLongerReports) {
    Load(R"({"passes": [{"passType": 0, "endTime": ")" + ServerTimeIn(3600) +
         R"("}], "purchases": [{"productId": 990001, "purchaseCount": 1}]})");
    EXPECT_EQ(BattlePass::GetBattlePassCache(0).PurchaseCount, 1);
    ASSERT_TRUE(BattlePass::GetBattlePassEndTime(vantel::BattlePassType::BattleField));

    // The second answer holds neither passes nor purchases, yet the count of 1 from the first load
    // must survive it.
    Load(R"({"passes": [], "purchases": []})");
    EXPECT_EQ(BattlePass::GetBattlePassCache(0).PurchaseCount, 1);
    EXPECT_EQ(SentTo(PASS_URL), 2u) << "every opening asks the server again";
    EXPECT_EQ(BattlePass::BattlePasses().size(), 1u) << "the rows are read once";
}

TEST_F(BattlePassModelTest, APassIsActiveOnlyBeforeItsEnd) {
    EXPECT_FALSE(BattlePass::BattlePassServerCache(std::nullopt).IsActive());
    // The end itself is excluded: an end at the present moment is already inactive, one second
    // ahead is still active.
    EXPECT_FALSE(
        BattlePass::BattlePassServerCache(vantel::BattlePassProductDto{ServerTimeIn(0), 0}).IsActive());
    EXPECT_TRUE(
        BattlePass::BattlePassServerCache(vantel::BattlePassProductDto{ServerTimeIn(1), 0}).IsActive());
}

TEST_F(BattlePassModelTest, OnlyAProductThatSellsAPassIsBought) {
    network->Answer(PURCHASE_URL, R"({})");
    EXPECT_EQ(BattlePass::GetBattlePassId(PASS_PRODUCT), 0);
    EXPECT_TRUE(Await(BattlePass::AsyncPurchaseBattlePass(PASS_PRODUCT)).IsSuccess());
    EXPECT_EQ(SentTo(PURCHASE_URL), 1u);

    EXPECT_FALSE(BattlePass::GetBattlePassId(12345));
    EXPECT_FALSE(Await(BattlePass::AsyncPurchaseBattlePass(12345)).IsSuccess());
    EXPECT_EQ(SentTo(PURCHASE_URL), 1u) << "no other pass is bought in its place";
}

TEST_F(BattlePassModelTest, ARefusedLoadLeavesWhatWasKnown) {
    Load(R"({"passes": [{"passType": 0, "endTime": ")" + ServerTimeIn(3600) + R"("}]})");
    // A non-zero successCode marks a refusal, so the end time from the first load must remain.
    Load(R"({"successCode": 3})");
    EXPECT_TRUE(BattlePass::GetBattlePassEndTime(vantel::BattlePassType::BattleField));
}

TEST_F(BattlePassModelTest, APassFromTheMailRefreshesTheOpenPanelAlsoWhenTheBattleFieldCannotBeRead) {
    int changes = 0;
    BattlePass::OnChange->Subscribe([&changes] { ++changes; });
    // The battlefield request fails with a 500 and an empty body; listeners must still be told
    // once, with no error left behind.
    network->Answer("/battlefield/7", "", 500);

    BattlePass::RefreshBattleFieldUI();
    StepSeconds(1);

    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(TakeErrors().empty());
}

}  // namespace
}  // namespace ember
