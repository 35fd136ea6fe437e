/*
 * Drives the whole game by script commands to check that time away is counted, paid on a tap and
 * not paid again after a restart. The commands act on one player in one data folder, so each step
 * builds on the save that the earlier ones left.
 */
#include "player/UserInfoManager.h"
#include "player/rules/items/ItemRules.h"
#include "player/rules/offline_rewards/OfflineRewardRules.h"
#include "tables/GameVariables.h"
#include "tests/support/TemporaryFolder.h"
#include "tools/drive/Commands.h"
#include "tools/drive/Driver.h"
#include "tools/drive/NodeQuery.h"

namespace ember {
namespace {

constexpr int MINUTES_AWAY = 120;

/// The whole game on a device that a player leaves and comes back to.
class OfflineRewardTest : public testing::Test {
protected:
    ~OfflineRewardTest() override {
        // Finish can throw a DriveError, and an exception that leaves a destructor would end the
        // whole test program.
        try {
            driver.Finish();
        } catch (const DriveError&) {
        }
    }

    void Run(const std::string& text) { RunCommand(driver, text); }

    // Looked up at each call, so the test holds no reference across a restart.
    static OfflineRewardRules& Offline() { return UserInfoManager::Instance().OfflineRewards(); }
    static Decimal Gold() {
        return UserInfoManager::Instance().Items().GetItemCount(GameVariables::GoldItemId);
    }

    // Declared before the driver, so that the folder exists when the driver is given its path and
    // goes away after the driver does.
    TemporaryFolder folder;
    Driver driver{StartOptions{.dataFolder = folder.Path(), .seed = 5}, DEFAULT_DISPLAY_SIZE};
};

TEST_F(OfflineRewardTest, TimeAwayIsPaidExactlyOnceAlsoAcrossARestart) {
    Run("enter");
    Run("away " + std::to_string(MINUTES_AWAY));
    Run("restart");
    Run("enter");
    ASSERT_EQ(Offline().GetTotalOfflineTimeMin(), MINUTES_AWAY);

    Run("until OfflineRewardObj 30");
    Run("wait 3");
    // Read after the waits, so gold gained during them does not pass for the reward.
    const Decimal before = Gold();
    Run("tap OfflineRewardObj");
    Run("until UIOfflineRewardPopup 10");
    EXPECT_EQ(Offline().GetTotalOfflineTimeMin(), 0);
    EXPECT_GT(Gold(), before);
    EXPECT_TRUE(FindNodes("OfflineRewardObj").empty());
    Run("back");

    // The next start finds the time paid, and counts only the minutes since.
    Run("restart");
    Run("enter");
    Run("wait 3");
    // If the claim had not been saved, the 120 minutes would turn up here again. The short wait
    // before gives the reward button time to appear, so that its absence means something.
    EXPECT_EQ(Offline().GetTotalOfflineTimeMin(), 0);
    EXPECT_TRUE(FindNodes("OfflineRewardObj").empty());
}

}  // namespace
}  // namespace ember
