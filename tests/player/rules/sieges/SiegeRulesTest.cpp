/*
 * Runs siege productions against a fixed server clock and checks what they yield, what stays after
 * collecting and when a tab counts as full. The save holds one start tick per production, and the
 * yield follows from the time between that tick and now. Tests therefore move the clock back,
 * start a production and return to noon, or write a start tick directly. Collecting then pays
 * whole periods and moves the tick forward.
 */
#include "core/time/TimeManager.h"
#include "player/rules/missions/AchievementRules.h"
#include "player/rules/sieges/SiegeRules.h"
#include "tables/GameVariables.h"
#include "tables/rows/DungeonRows.h"
#include "tables/rows/ItemRows.h"
#include "tables/values/DropItemData.h"
#include "tests/support/PlayerTest.h"

namespace ember {
namespace {

using enum SiegeRewardType;

constexpr int64_t GOLD = GameVariables::GoldItemId;
constexpr int64_t SWORD = 5901;
constexpr int64_t GOLD_REWARD = 31;
constexpr int64_t SWORD_REWARD = 32;
constexpr int64_t OPENING_STAGE = 10010010;
// A fixed moment makes the elapsed times exact, whatever the real clock says.
const DateTime NOON(2030, 1, 25, 12, 0, 0);

class SiegeRulesTest : public PlayerTest {
protected:
    SiegeRulesTest() {
        TimeManager::SetServerTickByDateTime(NOON);
        PutRows(TableManager::ItemInfoTable(), {{.Id = SWORD, .Type = ItemType::WEAPON}});
        // The table is emptied first, so the two productions below are the only ones that a tab
        // can hold. Gold yields 5 an hour and needs a cleared stage, while the sword yields one an
        // hour and names no stage.
        ReplaceRows(TableManager::SiegeRewardInfoTable(), {});
        PutRows(TableManager::SiegeRewardInfoTable(),
                {{.Id = GOLD_REWARD,
                  .ActivateStageId = OPENING_STAGE,
                  .RewardId = GOLD,
                  .RewardValue = 5,
                  .RewardTimeSec = 3600},
                 {.Id = SWORD_REWARD, .RewardId = SWORD, .RewardValue = 1, .RewardTimeSec = 3600}});
    }

    /// Starts a production that long ago.
    void StartedAgo(int64_t rewardId, TimeSpan ago) {
        // The start tick is taken from the server clock at the time of the call, so the clock has
        // to go back before it and return to noon after it.
        TimeManager::SetServerTickByDateTime(NOON - ago);
        ASSERT_TRUE(sieges.StartProduceSiegeReward(rewardId));
        TimeManager::SetServerTickByDateTime(NOON);
    }

    SiegeRules& sieges = state.Sieges();
    std::vector<DropItemData> results;
};

TEST_F(SiegeRulesTest, AProductionNeedsItsStageCleared) {
    ExpectNoChange([&] { EXPECT_FALSE(sieges.StartProduceSiegeReward(GOLD_REWARD)); });
    records.userStageInfo.ClearStageSet.Add(OPENING_STAGE);
    ExpectChangesMarked([&] { EXPECT_TRUE(sieges.StartProduceSiegeReward(GOLD_REWARD)); });
    // A running production cannot be started again, which would throw away the time already
    // passed.
    EXPECT_FALSE(sieges.StartProduceSiegeReward(GOLD_REWARD));
    // The sword was never started, so no time has passed for it.
    EXPECT_EQ(sieges.GetSiegeRewardPassedTimeTicks(SWORD_REWARD), 0);
}

TEST_F(SiegeRulesTest, CollectingKeepsTheUnfinishedPeriod) {
    records.userStageInfo.ClearStageSet.Add(OPENING_STAGE);
    StartedAgo(GOLD_REWARD, TimeSpan::FromMinutes(150));
    const int64_t start = records.siegeInfo.RewardTimeMap.At(GOLD_REWARD);

    EXPECT_TRUE(sieges.CanReceiveSiegeReward(COST));
    // 150 minutes are two and a half periods. Two whole ones can be collected, 2 * 5 = 10, while
    // the displayed value includes the half: 12.5.
    EXPECT_EQ(sieges.GetTotalSiegeRewardValue(GOLD_REWARD), 10);
    EXPECT_EQ(sieges.GetSiegeRewardItemValue(GOLD_REWARD), 12.5_m);
    EXPECT_FALSE(sieges.IsMaxSiegeRewardAll(COST));

    ExpectChangesMarked([&] { EXPECT_TRUE(sieges.ReceiveSiegeReward(COST, results)); });
    EXPECT_EQ(CountOf(GOLD), 10);
    // The start moves on by the two paid hours and not to now, so the last 30 minutes still count.
    // They are less than a period, which is why collecting again at once is refused.
    EXPECT_EQ(records.siegeInfo.RewardTimeMap.At(GOLD_REWARD), start + 2 * TimeSpan::TICKS_PER_HOUR);
    ExpectNoChange([&] { EXPECT_FALSE(sieges.ReceiveSiegeReward(COST, results)); });
}

// Twelve hours yield ten swords, so the cap is ten periods. The start then becomes now, and the
// two hours beyond the cap are not carried over.
TEST_F(SiegeRulesTest, TimePastTheCapIsLost) {
    StartedAgo(SWORD_REWARD, TimeSpan::FromHours(12));

    EXPECT_TRUE(sieges.IsMaxSiegeRewardTime(SWORD_REWARD));
    EXPECT_TRUE(sieges.IsMaxSiegeRewardAll(EQUIPMENT));
    ASSERT_TRUE(sieges.ReceiveSiegeReward(EQUIPMENT, results));

    // Each sword is a record of its own in the save, but the result lists them as a single entry
    // with a count.
    EXPECT_EQ(records.equipmentMap.size(), 10u);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results.front().ItemCount, 10);
    EXPECT_EQ(records.siegeInfo.RewardTimeMap.At(SWORD_REWARD), services.ServerTimeTick());
}

// A tab is full when all that it produces has reached the cap, and never when it produces nothing.
TEST_F(SiegeRulesTest, ATabIsFullOnlyWithItsOwnProductionsAtTheCap) {
    records.userStageInfo.ClearStageSet.Add(OPENING_STAGE);
    // The sword is past the cap of ten hours and the gold has run for one, so the two tabs must
    // answer differently.
    StartedAgo(SWORD_REWARD, TimeSpan::FromHours(12));
    StartedAgo(GOLD_REWARD, TimeSpan::FromHours(1));

    EXPECT_TRUE(sieges.IsMaxSiegeRewardAll(EQUIPMENT));
    EXPECT_FALSE(sieges.IsMaxSiegeRewardAll(COST)) << "the gold is below the cap";
    EXPECT_FALSE(sieges.IsMaxSiegeRewardAll(MATERIAL)) << "no material is produced";
}

TEST_F(SiegeRulesTest, ASavedStartProducesOnlyTheTimeSinceIt) {
    records.userStageInfo.ClearStageSet.Add(OPENING_STAGE);
    const int64_t future = (NOON + TimeSpan::FromHours(1)).Ticks();
    // A start of zero or below counts as not started, and one in the future gives no negative
    // time. Subtracting the smallest 64-bit value from now would overflow, so it must be ruled out
    // before the difference is taken.
    for (const int64_t saved : {int64_t{0}, int64_t{-1}, std::numeric_limits<int64_t>::min(), future}) {
        records.siegeInfo.RewardTimeMap.Set(GOLD_REWARD, saved);
        EXPECT_EQ(sieges.GetSiegeRewardPassedTimeTicks(GOLD_REWARD), 0) << saved;
        EXPECT_EQ(sieges.GetSiegeRewardItemValue(GOLD_REWARD), 0) << saved;
        EXPECT_FALSE(sieges.CanReceiveSiegeReward(GOLD_REWARD)) << saved;
        EXPECT_FALSE(sieges.ReceiveSiegeReward(COST, results)) << saved;
    }
    EXPECT_EQ(CountOf(GOLD), 0);

    // An unusable saved start does not block the production either: starting it replaces the value
    // with the current tick.
    records.siegeInfo.RewardTimeMap.Set(GOLD_REWARD, -1);
    EXPECT_TRUE(sieges.StartProduceSiegeReward(GOLD_REWARD));
    EXPECT_EQ(records.siegeInfo.RewardTimeMap.At(GOLD_REWARD), services.ServerTimeTick());
}

// Adding the same siege again neither raises the count nor touches the save.
TEST_F(SiegeRulesTest, AConquestIsBookedOnce) {
    EXPECT_FALSE(sieges.IsMaxSiegeRewardAll(COST));
    ExpectChangesMarked([&] { sieges.AddSiegeInfo(3001); });
    ExpectNoChange([&] { sieges.AddSiegeInfo(3001); });
    EXPECT_TRUE(sieges.IsClearSiege(3001));
    EXPECT_EQ(sieges.GetClearedSiegeCount(), 1);
    EXPECT_EQ(records.userStageInfo.MaxSiegeStageId, 3001);
}

}  // namespace
}  // namespace ember
