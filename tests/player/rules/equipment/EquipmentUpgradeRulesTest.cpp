/*
 * Checks the three ways to raise a piece's upgrade: with gold, with a normal scroll and with a
 * blessed scroll. Each test fixes the random draw, gives the player the goods and then looks at
 * the piece, the goods left and the error that came back. The return value does not mean the same
 * in all three: the gold upgrade returns whether the piece rose, while the scroll upgrades return
 * whether the scroll was used and report the result through a separate argument.
 */
#include "player/rules/equipment/EquipmentUpgradeRules.h"
#include "tests/player/rules/equipment/EquipmentTest.h"

namespace ember {
namespace {

constexpr int64_t STONE = GameVariables::UpgradeStoneItemId;
constexpr int64_t POWDER = GameVariables::MystericPowderId;
constexpr int64_t NORMAL_SCROLL = GameVariables::NormalEquipmentUpgradeScrollId;
constexpr int64_t BLESSED_SCROLL = GameVariables::BlessedEquipmentUpgradeScrollId;
constexpr Decimal BLESSED_GOLD = GameVariables::BlessedEquipmentUpgradeCostValue;

// Draws for the blessed scroll's weights of 10, 80, 9 and 1.
constexpr double NO_STEP = 0.05;
// The weights add up to 100, so the bounds lie at 0.10, 0.90 and 0.99. A draw of 0.95 falls in the
// third band, which is two steps.
constexpr double TWO_STEPS = 0.95;
// Above 0.99, in the last band, which is three steps.
constexpr double THREE_STEPS = 0.995;

class EquipmentUpgradeRulesTest : public EquipmentTest {
protected:
    EquipmentUpgradeRules& upgrades = state.EquipmentUpgrades();
    UpgradeEquipmentErrorType goldError{};
    UpgradeEquipmentWithNoralScrollErrorType normalError{};
    UpgradeEquipmentWithBlessedScrollErrorType blessedError{};
};

TEST_F(EquipmentUpgradeRulesTest, TheGoldUpgradeIsSafeBelowFourAndLeavesThePayingToTheCaller) {
    const int64_t dbKey = AddPiece(WEAPON_3, 3);
    Give(GOLD, 7000);
    Give(STONE, 1);
    // A draw this high would fail a risky upgrade, so success here shows that +3 to +4 does not
    // depend on it.
    DrawAlways(0.99);

    ExpectChangesMarked([&] { EXPECT_TRUE(upgrades.UpgradeEquipment(dbKey, true, goldError)); });
    EXPECT_EQ(Piece(dbKey).Upgrade, 4);
    // The rules check that the gold is there but do not take it; a caller that forgets to charge
    // gives the upgrade away.
    EXPECT_EQ(CountOf(GOLD), 7000);
    EXPECT_EQ(EquipmentUpgradeRules::GetEquipmentUpgradeCost(WEAPON_3), 7000);
}

TEST_F(EquipmentUpgradeRulesTest, ARiskyGoldUpgradeThatFailsDestroysThePieceForPowder) {
    const int64_t dbKey = AddPiece(WEAPON_5, 4);
    state.Equipment().EquipEquipment(dbKey);
    Give(GOLD, 9000);
    Give(STONE, 1);
    DrawAlways(0.9);

    EXPECT_FALSE(upgrades.UpgradeEquipment(dbKey, true, goldError));
    // False with NONE means that the try took place and failed. Callers have to read the error to
    // tell this from a refusal, where the piece survives.
    EXPECT_EQ(goldError, UpgradeEquipmentErrorType::NONE);
    EXPECT_FALSE(state.Equipment().HasEquipment(dbKey));
    // The piece was worn, so losing it also has to empty its slot.
    EXPECT_FALSE(records.equippedEquipmentMap.Contains(ItemType::WEAPON));
    EXPECT_EQ(CountOf(POWDER), 6);
}

TEST_F(EquipmentUpgradeRulesTest, ARefusedGoldUpgradeChangesNothing) {
    using enum UpgradeEquipmentErrorType;
    const int64_t dbKey = AddPiece(WEAPON_1, 0);
    const int64_t maxed = AddPiece(WEAPON_1, GameVariables::MaxEquipmentUpgrade);

    // The player owns neither gold nor stones here, so the errors also show the order of the
    // checks: the piece, its upgrade, the gold and last the stones.
    ExpectNoChange([&] {
        EXPECT_FALSE(upgrades.UpgradeEquipment(0, true, goldError));
        EXPECT_EQ(goldError, DONT_HAVE_EQUIPMENT);
        EXPECT_FALSE(upgrades.UpgradeEquipment(maxed, true, goldError));
        EXPECT_EQ(goldError, IS_MAX_UPGRADE_LEVEL);
        EXPECT_FALSE(upgrades.UpgradeEquipment(dbKey, true, goldError));
        EXPECT_EQ(goldError, NOT_ENOUGH_COST);
    });
    Give(GOLD, 5000);
    EXPECT_FALSE(upgrades.UpgradeEquipment(dbKey, true, goldError));
    EXPECT_EQ(goldError, NOT_ENOUGH_ENCHANT_STONE);
}

TEST_F(EquipmentUpgradeRulesTest, ANormalScrollIsSpentOnEveryTryAndNeverDestroys) {
    const int64_t dbKey = AddPiece(WEAPON_1, 6);
    Give(NORMAL_SCROLL, 2);
    // Starts with the opposite of the expected result, so that a call that leaves it unwritten is
    // noticed.
    bool isSuccess = true;

    DrawAlways(0.5);
    // True although the upgrade fails: the scroll was used, and isSuccess tells how it went.
    EXPECT_TRUE(upgrades.UpgradeEquipmentWithNormalScroll(dbKey, isSuccess, normalError));
    EXPECT_FALSE(isSuccess);
    EXPECT_EQ(Piece(dbKey).Upgrade, 6);

    DrawAlways(0.1);
    EXPECT_TRUE(upgrades.UpgradeEquipmentWithNormalScroll(dbKey, isSuccess, normalError));
    EXPECT_TRUE(isSuccess);
    EXPECT_EQ(Piece(dbKey).Upgrade, 7);
    EXPECT_EQ(CountOf(NORMAL_SCROLL), 0);
}

TEST_F(EquipmentUpgradeRulesTest, ANormalScrollAtTheTopIsRefusedBeforeItIsSpent) {
    const int64_t dbKey = AddPiece(WEAPON_1, GameVariables::MaxEquipmentUpgrade);
    Give(NORMAL_SCROLL, 1);
    bool isSuccess = false;

    ExpectNoChange(
        [&] { EXPECT_FALSE(upgrades.UpgradeEquipmentWithNormalScroll(dbKey, isSuccess, normalError)); });
    EXPECT_EQ(normalError, UpgradeEquipmentWithNoralScrollErrorType::IS_MAX_UPGRADE_LEVEL);

    upgrades.ShowUpgradeEquipmentWithNormalScrollErrorNotice(normalError);
    EXPECT_THAT(services.notices, testing::ElementsAre("This equipment is already at its highest upgrade."));
}

TEST_F(EquipmentUpgradeRulesTest, ABlessedScrollCanJumpLevelsAndOpensTheSocketsOnTheWay) {
    struct Case {
        int from;
        double draw;
        int gained;
        size_t newSockets;
    };
    // From 5, two steps reach 7 and open one socket. From 10, three steps are cut to one by the
    // top upgrade, and the gain is reported as 1, not 3. A draw without a step still costs the
    // gold and the scroll.
    for (const Case& test : {Case{5, TWO_STEPS, 2, 1}, Case{10, THREE_STEPS, 1, 1}, Case{5, NO_STEP, 0, 0}}) {
        // The lowest draw makes the piece with the fewest sockets, and the count is taken before
        // the upgrade, so the check at the end sees just those that the upgrade opened.
        DrawAlways(0);
        const int64_t dbKey = AddPiece(WEAPON_1, test.from);
        const size_t sockets = Piece(dbKey).CraftingStatIdList.size();
        Give(GOLD, BLESSED_GOLD);
        Give(BLESSED_SCROLL, 1);
        DrawAlways(test.draw);
        // No upgrade gains -1 levels, so a result that was never written cannot pass for a gain of
        // 0.
        int gained = -1;

        EXPECT_TRUE(upgrades.UpgradeEquipmentWithBlessedScroll(dbKey, gained, blessedError));
        EXPECT_EQ(gained, test.gained) << test.from;
        EXPECT_EQ(Piece(dbKey).Upgrade, test.from + test.gained);
        EXPECT_EQ(CountOf(GOLD), 0);
        EXPECT_EQ(CountOf(BLESSED_SCROLL), 0);
        EXPECT_EQ(Piece(dbKey).CraftingStatIdList.size(), sockets + test.newSockets);
    }
}

TEST_F(EquipmentUpgradeRulesTest, TheScrollNoticesAreTextsOfTheGameButASnapshotsArePlainWords) {
    upgrades.ShowUpgradeEquipmentWithBlessedScrollErrorNotice(
        UpgradeEquipmentWithBlessedScrollErrorType::NOT_ENOUGH_COST);
    upgrades.ShowUpgradeEquipmentWithNormalScrollErrorNotice(
        UpgradeEquipmentWithNoralScrollErrorType::NOT_ENOUGH_MATERIAL);
    EXPECT_THAT(services.notices, testing::ElementsAre("Not enough gold for a blessed upgrade.",
                                                       "You have no upgrade scroll."));

    const auto snapshot = Snapshot();
    // The cast holds because the snapshot of the test player is also built on RecordingServices.
    auto& snapshotServices = static_cast<RecordingServices&>(snapshot->Services());
    snapshot->EquipmentUpgrades().ShowUpgradeEquipmentWithBlessedScrollErrorNotice(
        UpgradeEquipmentWithBlessedScrollErrorType::NOT_ENOUGH_COST);
    snapshot->EquipmentUpgrades().ShowUpgradeEquipmentWithNormalScrollErrorNotice(
        UpgradeEquipmentWithNoralScrollErrorType::NOT_ENOUGH_MATERIAL);
    EXPECT_THAT(snapshotServices.notices, testing::ElementsAre("재화가 부족하여 강화할 수 없습니다",
                                                               "주문서가 없어 강화할 수 없습니다"));
    // The snapshot keeps its own table of chances too, so a chance shown from one must not be used
    // to explain a result of the other.
    EXPECT_NE(snapshot->EquipmentUpgrades().GetEquipmentUpgradeChance(),
              upgrades.GetEquipmentUpgradeChance());
}

}  // namespace
}  // namespace ember
