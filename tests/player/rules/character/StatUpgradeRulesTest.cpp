/*
 * Buying stat levels and resetting them is checked here on a one-row setup where the attack speed
 * stat gains 0.5 per level, up to level 6. The fixture holds a reference to the player's
 * StatUpgradeRules, and the tests steer it by setting item holdings or by writing StatUpgradeMap
 * directly. After such a direct write UpdateStatUpgradeTotalStat has to run before the totals are
 * read, because they are worked out from the saved levels.
 */
#include "player/rules/character/StatUpgradeRules.h"
#include "tables/GameVariables.h"
#include "tables/rows/GrowthRows.h"
#include "tests/support/PlayerTest.h"

namespace ember {
namespace {

constexpr int64_t MEAT = GameVariables::StatUpgradeCostId;
constexpr int64_t BLUE_GEM = GameVariables::ResetStatUpgradeCostId;
constexpr StatUpgradeType SPEED = StatUpgradeType::ATK_SPEED;

class StatUpgradeRulesTest : public PlayerTest {
protected:
    StatUpgradeRulesTest() {
        PutRows(TableManager::StatUpgradeInfoTable(),
                {{.Id = 1, .StatType = StatType::ATK_SPEED, .Value = 0.5, .MaxLevel = 6}});
    }

    // A refusal must leave the records alone and also give its reason. The error is a fixture
    // member, so it is compared right after the refused call.
    void ExpectRefused(StatUpgradeType type, StatUpgradeErrorType reason) {
        ExpectNoChange([&] { EXPECT_FALSE(upgrades.AddStatUpgradeValue(type, error)); });
        EXPECT_EQ(error, reason);
    }

    StatUpgradeRules& upgrades = state.StatUpgrades();
    StatUpgradeErrorType error{};
};

TEST_F(StatUpgradeRulesTest, ThePriceRisesEveryFiveLevelsUpToTheMaximum) {
    // Holding 5 is enough for all five purchases because the price is checked against the holding
    // and not taken from it here. Level six is priced at 6, so the same 5 meat is then refused.
    Give(MEAT, 5);
    for (int level = 0; level < 5; ++level) {
        ExpectChangesMarked([&] { EXPECT_TRUE(upgrades.AddStatUpgradeValue(SPEED, error)); });
    }
    ExpectRefused(SPEED, StatUpgradeErrorType::NOT_ENOUGH_COST);

    Give(MEAT, 6);
    EXPECT_TRUE(upgrades.AddStatUpgradeValue(SPEED, error));
    // Six levels at 0.5 each make 3. The meat still reads 6 after a purchase priced at 6, so
    // whoever spends the meat is not AddStatUpgradeValue.
    EXPECT_EQ(upgrades.GetUpgradeStatTotalStat(StatType::ATK_SPEED), 3);
    EXPECT_EQ(CountOf(MEAT), 6);

    ExpectRefused(SPEED, StatUpgradeErrorType::MAX_STAT_UPGRADE_LEVEL);
    // A type value of 99 gets the same error as a stat that is already full.
    ExpectRefused(StatUpgradeType{99}, StatUpgradeErrorType::MAX_STAT_UPGRADE_LEVEL);
}

TEST_F(StatUpgradeRulesTest, AResetGivesBackTheMeatAndReportsIt) {
    int64_t refundId = 0;
    Decimal refund;
    Give(BLUE_GEM, 3);
    EXPECT_FALSE(upgrades.CanResetStatUpgrade());

    records.userStatInfo.StatUpgradeMap = {{1, 3}, {2, 6}};
    upgrades.UpdateStatUpgradeTotalStat();
    // Three blue gems fall short of the reset price for these levels and four cover it.
    ExpectNoChange([&] { EXPECT_FALSE(upgrades.ResetStatUpgrade(refundId, refund)); });

    Give(BLUE_GEM, 4);
    ExpectChangesMarked([&] { EXPECT_TRUE(upgrades.ResetStatUpgrade(refundId, refund)); });
    EXPECT_EQ(refundId, MEAT);
    // Levels one to five refund 5 each and level six refunds 6: 3 × 5 = 15 for the first stat, 25
    // + 6 = 31 for the second, 46 together.
    EXPECT_EQ(refund, 46);
    EXPECT_EQ(CountOf(MEAT), 46);
    EXPECT_EQ(upgrades.GetTotalStatUpgradeLevel(), 0);
    EXPECT_EQ(upgrades.GetUpgradeStatTotalStat(StatType::ATK_SPEED), 0);
}

TEST_F(StatUpgradeRulesTest, ASavedLevelOutsideTheTableCountsAndRefundsOnlyWhatCouldBeBought) {
    // Each pair is the saved level and the level it must count as: below zero becomes 0, above the
    // row's MaxLevel becomes 6.
    const std::pair<int, int> cases[] = {{-1, 0}, {INT_MIN, 0}, {7, 6}, {INT_MAX, 6}};
    for (const auto& [saved, held] : cases) {
        records.userStatInfo.StatUpgradeMap = {{1, saved}};
        upgrades.UpdateStatUpgradeTotalStat();
        EXPECT_EQ(upgrades.GetStatUpgradeLevel(SPEED), held) << saved;
        EXPECT_EQ(upgrades.GetTotalStatUpgradeLevel(), held) << saved;
        EXPECT_EQ(upgrades.GetUpgradeStatTotalStat(StatType::ATK_SPEED), 0.5 * held) << saved;

        int64_t refundId = 0;
        Decimal refund;
        Give(BLUE_GEM, 1'000);
        // With no level held there is nothing to reset, so the call fails and the refund stays 0
        // even with 1'000 gems in hand.
        EXPECT_EQ(upgrades.ResetStatUpgrade(refundId, refund), held != 0) << saved;
        EXPECT_EQ(refund, held == 0 ? 0 : 5 * 5 + 6) << saved;
    }

    // The purchase has to start from the clamped level 0 and store 1; adding one to the raw
    // INT_MIN would leave the stat far below zero.
    records.userStatInfo.StatUpgradeMap = {{1, INT_MIN}};
    EXPECT_TRUE(upgrades.AddStatUpgradeValue(SPEED, error));
    EXPECT_EQ(upgrades.GetStatUpgradeLevel(SPEED), 1);
}

}  // namespace
}  // namespace ember
