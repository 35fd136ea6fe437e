/*
 * Checks how a chain of pieces is acquired, upgraded, enchanted, priced and turned into stats.
 * Tests either go through the rules held in the fixture or write the saved record directly, to see
 * how values that play could not produce are read. A direct write bypasses the rules, so such
 * tests call UpdateSpecialEquipmentStat before they compare stats. The outcome of an upgrade try
 * is fixed beforehand with DrawAlways, and refusals come back through the error members of the
 * fixture.
 */
#include <limits>

#include "player/rules/special_equipment/SpecialEquipmentRules.h"
#include "tables/rows/ItemRows.h"
#include "tables/shared/ItemGrowthRows.h"
#include "tests/player/rules/equipment/EquipmentTest.h"

namespace ember {
namespace {

using enum SpecialEquipmentType;

constexpr int64_t ANVIL = GameVariables::SpecialEquipmentUpgradeMaterialId;
constexpr int64_t ROD = GameVariables::SpecialEquipmentEnchantMaterialId;

/// The shipped chains: piece 100 * (type + 1) + grade is of that grade and order.
constexpr int64_t CLOAK_FIRST = 101;
constexpr int64_t CLOAK_SECOND = 102;
constexpr int64_t BELT_FIRST = 201;

// These are the values handed to DrawAlways. A draw of 0 lets every try of UpgradeTo through,
// while 0.99 fails the try made below at a chance of 85 percent.
constexpr double SUCCESS = 0;
constexpr double FAILURE = 0.99;

class SpecialEquipmentRulesTest : public EquipmentTest {
protected:
    // A failed ASSERT in a helper leaves only the helper, so the test goes on after a refused
    // acquire and its later checks fail as well.
    void Acquire(SpecialEquipmentType type) { ASSERT_TRUE(special.AddNewSpecialEquipment(type, addError)); }

    void AffordUpgrades() {
        Give(ANVIL, 1'000'000);
        Give(GOLD, 1'000'000'000'000_m);
    }

    // Makes real tries until the piece reads the wanted upgrade, so the piece must be held
    // already. Reaching 10 also acquires the next piece, as it would in play. The draw stays at
    // SUCCESS afterwards, so a test that wants a failure has to set its own draw after this call.
    void UpgradeTo(int64_t id, int upgrade) {
        AffordUpgrades();
        DrawAlways(SUCCESS);
        bool isSuccess = false;
        while (special.GetSpecialEquipmentUpgradeValue(id) < upgrade) {
            // The assert also ends the loop: a refused try would leave the upgrade where it is,
            // and the condition would stay true forever.
            ASSERT_TRUE(special.UpgradeSpecialEquipment(id, isSuccess, upgradeError));
        }
    }

    // Gives the saved map itself, so a test can store levels that enchanting would not give. The
    // type needs its record first, which callers create by Acquire or by adding to the map.
    auto& EnchantMapOf(SpecialEquipmentType type) { return records.specialEquipmentMap.At(type).EnchantMap; }

    SpecialEquipmentRules& special = state.SpecialEquipment();
    CanAddSpecialEquipmentErrorType addError{};
    CanUpgradeSpecialEquipmentErrorType upgradeError{};
    CanEnchantSpecialEquipmentErrorType enchantError{};
};

TEST_F(SpecialEquipmentRulesTest, TheFirstPieceStartsTheChainAtPlusZero) {
    ExpectChangesMarked([&] { Acquire(CLOAK_1); });

    EXPECT_TRUE(special.HasSpecialEquipment(CLOAK_FIRST));
    EXPECT_FALSE(special.HasSpecialEquipment(CLOAK_SECOND));
    // The chain moves on only from a piece at its top upgrade, and this one stands at 0.
    EXPECT_FALSE(special.CanAddNewSpecialEquipment(CLOAK_1, addError));
    EXPECT_EQ(addError, CanAddSpecialEquipmentErrorType::NOT_MAX_LEVEL_PREV_EQUIPMENT);
    EXPECT_GT(special.GetSpecialEquipmentStatValue(StatType::FINAL_DMG), 0);
}

TEST_F(SpecialEquipmentRulesTest, TriesAreSafeToFiveAndAFailureAboveCostsALevel) {
    Acquire(CLOAK_1);
    UpgradeTo(CLOAK_FIRST, 6);
    // The chance falls by 15 a level: 175 - 15 * 6 = 85. The same line gives 100 at upgrade 5, the
    // last level from which a try cannot fail.
    EXPECT_EQ(special.GetUpgradeSpecialEquipmentChance(CLOAK_FIRST), 85);
    UserSpecialEquipmentInfoData& saved = *special.GetSpecialEquipmentData(CLOAK_1);
    // The largest int shows that the upgrade is limited before it is multiplied; 15 times the raw
    // value would not fit an int.
    saved.CurEquipmentUpgrade = std::numeric_limits<int>::max();
    EXPECT_EQ(special.GetUpgradeSpecialEquipmentChance(CLOAK_FIRST),
              175 - 15 * GameVariables::MaxSpecialEquipmentUpgradeLevel)
        << "a saved upgrade counts up to the last";
    // The try below has to start from a real level, so that one failure can be seen to lead from 6
    // to 5.
    saved.CurEquipmentUpgrade = 6;

    DrawAlways(FAILURE);
    // Starts as true so that the later check proves the call wrote the outcome. The return value
    // says only that the try was made and paid for, which holds for a failed try too.
    bool isSuccess = true;
    const Decimal anvils = CountOf(ANVIL);
    ExpectChangesMarked(
        [&] { EXPECT_TRUE(special.UpgradeSpecialEquipment(CLOAK_FIRST, isSuccess, upgradeError)); });
    EXPECT_FALSE(isSuccess);
    EXPECT_EQ(special.GetSpecialEquipmentUpgradeValue(CLOAK_FIRST), 5);
    // The price is asked for after the piece has dropped to 5, so this relies on a try costing the
    // same number of anvils at 5 as at 6.
    EXPECT_EQ(CountOf(ANVIL), anvils - special.GetSpecialEquipmentUpgradeMaterialCount(CLOAK_FIRST));
}

TEST_F(SpecialEquipmentRulesTest, ReachingTenAcquiresTheNextPieceAndThePassedOneStaysAtTen) {
    Acquire(CLOAK_1);
    UpgradeTo(CLOAK_FIRST, 10);

    EXPECT_TRUE(special.HasSpecialEquipment(CLOAK_SECOND));
    // The two pieces share one type but read 10 and 0, so an upgrade is worked out for the piece
    // asked about and is not simply the current value of its type.
    EXPECT_EQ(special.GetSpecialEquipmentUpgradeValue(CLOAK_FIRST), 10);
    EXPECT_EQ(special.GetSpecialEquipmentUpgradeValue(CLOAK_SECOND), 0);
    bool isSuccess = false;
    EXPECT_FALSE(special.UpgradeSpecialEquipment(CLOAK_FIRST, isSuccess, upgradeError));
    EXPECT_EQ(upgradeError, CanUpgradeSpecialEquipmentErrorType::MAX_LEVEL);
}

/// A save may hold any upgrade; a piece counts between plus nothing and its top upgrade.
TEST_F(SpecialEquipmentRulesTest, ASavedUpgradeCountsWithinTheUpgradesThatExist) {
    Acquire(CLOAK_1);
    // Stores an upgrade unchecked and works the stats out again, since nothing else would notice
    // the write. Each call leaves its value in the record for whatever is read next.
    const auto powerAt = [&](int upgrade) {
        records.specialEquipmentMap.At(CLOAK_1).CurEquipmentUpgrade = upgrade;
        special.UpdateSpecialEquipmentStat();
        return special.GetSpecialEquipmentStatValue(StatType::MOD_POWER);
    };
    const double atTop = powerAt(GameVariables::MaxSpecialEquipmentUpgradeLevel);
    const double atNothing = powerAt(0);
    // Without this difference the two comparisons below would pass even if the upgrade had no
    // effect on the stat.
    EXPECT_GT(atTop, atNothing);
    EXPECT_EQ(powerAt(1'000'000), atTop);
    EXPECT_EQ(powerAt(-5), atNothing);
    // The record still holds -5 from the last call, and the getter reads it as 0.
    EXPECT_EQ(special.GetSpecialEquipmentUpgradeValue(CLOAK_FIRST), 0);
}

TEST_F(SpecialEquipmentRulesTest, ARefusedUpgradeSpendsNothing) {
    Acquire(CLOAK_1);
    Give(ANVIL, 0);
    bool isSuccess = false;

    ExpectNoChange(
        [&] { EXPECT_FALSE(special.UpgradeSpecialEquipment(CLOAK_FIRST, isSuccess, upgradeError)); });
    EXPECT_EQ(upgradeError, CanUpgradeSpecialEquipmentErrorType::NOT_ENOUGH_MATERIAL);
    special.ShowUpgradeSpecialEquipmentErrorNotice(upgradeError);
    // The list holds this one text, so the refused try itself announced nothing; the notice comes
    // from the separate call that turns the error into words.
    EXPECT_THAT(services.notices, testing::ElementsAre("Not enough anvils."));
}

TEST_F(SpecialEquipmentRulesTest, APieceThatTheBackendGivesNoPriceCannotBeUpgraded) {
    // The upgrade prices come from this table. Acquiring still works with it empty; only trying an
    // upgrade is barred.
    shared.specialEquipmentEnchantCostData.Replace({});
    Acquire(CLOAK_1);
    AffordUpgrades();
    bool isSuccess = false;

    // A missing row is priced at the largest Decimal rather than at zero, so the trillion gold
    // given above cannot pay for it and the piece does not become free.
    EXPECT_EQ(special.GetSpecialEquipmentUpgradeCostValue(CLOAK_FIRST), Decimal::MaxValue());
    EXPECT_FALSE(special.UpgradeSpecialEquipment(CLOAK_FIRST, isSuccess, upgradeError));
}

TEST_F(SpecialEquipmentRulesTest, TheBackendsFormulasPriceATry) {
    // Only piece 303 gets a row. It is never acquired, because prices can be asked for pieces the
    // player does not hold.
    shared.specialEquipmentEnchantCostData.Replace({{
        .anvilBaseAmount = 1.5f,
        .anvilGradeDivValue = 2,
        .goldGradeMultipleValue = 1000,
        .goldOrderMultipleValue = 10,
        .goldTypeMultilpleValue = 100,
        .magicStickBaseValue = 0,
        .magicStickFinalAddValue = 1,
        .magicStickMultipleValue = 2,
        .targetSpecialEquipmentId = 303,
    }});
    // Of grade 3 and order 3, in the chain of type 2.
    EXPECT_EQ(special.GetSpecialEquipmentUpgradeMaterialCount(303), 3);
    // Grade 3 gives 3 * 1000, type 2 gives 2 * 100 and order 3 gives 3 * 10. Each term fills a
    // digit of its own in 3230, so a mixed-up factor shows in the result. The enchant price below
    // is 3 * 2 + 1 = 7.
    EXPECT_EQ(special.GetSpecialEquipmentUpgradeCostValue(303), 3000 + 200 + 30);
    // At enchant level 0 the base of grade 3 is 3.
    EXPECT_EQ(special.GetNeedEnchantSpecialEquipmentMaterialCount(303), 7);
}

TEST_F(SpecialEquipmentRulesTest, ASnapshotReckonsItsOwnCosts) {
    const auto snapshot = Snapshot();
    // This refers into the snapshot, so the snapshot has to be kept in a local for as long as the
    // rules are used.
    SpecialEquipmentRules& theirs = snapshot->SpecialEquipment();
    // Grade 3, order 3, type 2.
    EXPECT_EQ(theirs.GetSpecialEquipmentUpgradeMaterialCount(303), 2);
    EXPECT_EQ(theirs.GetSpecialEquipmentUpgradeCostValue(303), 3 * 10'000'000 + 20'000'000);
    EXPECT_EQ(theirs.GetNeedEnchantSpecialEquipmentMaterialCount(303), 3);
}

TEST_F(SpecialEquipmentRulesTest, EnchantingNeedsPlusTenAndTheEnchantLevelsOfTheTypeBefore) {
    Acquire(BELT_1);
    UpgradeTo(BELT_FIRST, 10);
    Give(ROD, 1000);

    // The belt piece is at 10 and the rods are there, so the missing enchant levels of the cloaks
    // are what refuses it.
    ExpectNoChange([&] { EXPECT_FALSE(special.EnchantSpecialEquipment(BELT_FIRST, enchantError)); });
    EXPECT_EQ(enchantError, CanEnchantSpecialEquipmentErrorType::IS_NOT_ACHIEVED_CONDITION);

    // Order 1 means only the first cloak is held, yet the levels set below for the whole chain
    // count. The condition looks at the enchant map and not at how far the chain has been
    // acquired.
    records.specialEquipmentMap.Add(CLOAK_1, {.CurType = CLOAK_1, .CurEquipmentOrder = 1});
    // Every piece of the chain at the most enchant levels.
    for (const SpecialEquipmentInfoData* cloak :
         *TableManager::CachedSpecialEquipmentInfoTable().GetValue(CLOAK_1)) {
        records.specialEquipmentMap.At(CLOAK_1).EnchantMap.Set(cloak->Id, 6);
    }
    ExpectChangesMarked([&] { EXPECT_TRUE(special.EnchantSpecialEquipment(BELT_FIRST, enchantError)); });
    EXPECT_EQ(special.GetSpecialEquipmentEnchantLevel(BELT_FIRST), 1);
}

// A chain shorter than twelve pieces cannot hold 72 levels: all that it holds then opens the next.
TEST_F(SpecialEquipmentRulesTest, EveryLevelOfAShortChainBeforeOpensEnchanting) {
    Acquire(BELT_1);
    UpgradeTo(BELT_FIRST, 10);
    Give(ROD, 1000);
    const auto& cloaks = *TableManager::CachedSpecialEquipmentInfoTable().GetValue(CLOAK_1);
    // Guards the premise: twelve pieces of 6 levels make 72, so the lower limit applies only to a
    // shorter chain. With ten pieces, for instance, 60 levels would be asked for.
    ASSERT_LT(std::ssize(cloaks) * GameVariables::MaxSpecialEquipmentEnchantLevel,
              SpecialEquipmentRules::ENCHANT_CONDITION_COUNT);
    records.specialEquipmentMap.Add(CLOAK_1, {.CurType = CLOAK_1, .CurEquipmentOrder = 1});
    for (const SpecialEquipmentInfoData* cloak : cloaks) {
        // One level short on every piece, so the chain is well enchanted but not full and the belt
        // has to stay closed.
        EnchantMapOf(CLOAK_1).Set(cloak->Id, GameVariables::MaxSpecialEquipmentEnchantLevel - 1);
    }
    EXPECT_FALSE(special.IsSpeicalEquipmentEnchantConditionActivated(BELT_FIRST));

    for (const SpecialEquipmentInfoData* cloak : cloaks) {
        EnchantMapOf(CLOAK_1).Set(cloak->Id, GameVariables::MaxSpecialEquipmentEnchantLevel);
    }
    // The count is asked for a belt piece but derives from the cloaks, the type before it. It
    // depends on the tables alone and needs no player state.
    EXPECT_EQ(SpecialEquipmentRules::GetSpecialEquipmentEnchantConditionCount(BELT_FIRST),
              std::ssize(cloaks) * GameVariables::MaxSpecialEquipmentEnchantLevel);
    EXPECT_TRUE(special.EnchantSpecialEquipment(BELT_FIRST, enchantError));
}

TEST_F(SpecialEquipmentRulesTest, ASavedEnchantPastSixCountsAndReadsAsSix) {
    Acquire(CLOAK_1);
    const StatType type = SpecialEquipmentRules::GetSpecialEquipmentEnchantStatData(CLOAK_FIRST, 6).Type;
    EnchantMapOf(CLOAK_1).Set(CLOAK_FIRST, 6);
    special.UpdateSpecialEquipmentStat();
    const double atSix = special.GetSpecialEquipmentStatValue(type);
    // If 72 counted as saved, this single piece would meet the whole condition for the belts.
    // Limiting each piece to 6 keeps the total at 6 and the belts closed.
    for (const int saved : {7, 72, std::numeric_limits<int>::max()}) {
        EnchantMapOf(CLOAK_1).Set(CLOAK_FIRST, saved);
        EXPECT_EQ(special.GetSpecialEquipmentEnchantLevel(CLOAK_FIRST), 6) << saved;
        EXPECT_EQ(special.GetSpecialEquipmentTotalEnchantCount(CLOAK_1), 6) << saved;
        EXPECT_FALSE(special.IsSpeicalEquipmentEnchantConditionActivated(BELT_FIRST)) << saved;
        special.UpdateSpecialEquipmentStat();
        EXPECT_EQ(special.GetSpecialEquipmentStatValue(type), atSix) << saved;
    }
}

TEST_F(SpecialEquipmentRulesTest, AnEnchantOverASavedLevelBelowNoneReachesTheFirst) {
    Acquire(CLOAK_1);
    UpgradeTo(CLOAK_FIRST, 10);
    Give(ROD, 1000);
    // Adding one to the raw value would give -2, still no level for the rods spent. The saved
    // level is first raised to 0, so the enchant ends at 1 in the getter and in the record.
    EnchantMapOf(CLOAK_1).Set(CLOAK_FIRST, -3);

    EXPECT_TRUE(special.EnchantSpecialEquipment(CLOAK_FIRST, enchantError));
    EXPECT_EQ(special.GetSpecialEquipmentEnchantLevel(CLOAK_FIRST), 1);
    EXPECT_EQ(EnchantMapOf(CLOAK_1).At(CLOAK_FIRST), 1);
}

TEST_F(SpecialEquipmentRulesTest, ASavedEnchantOfAPieceOutsideTheChainCountsNothing) {
    Acquire(CLOAK_1);
    // Belt pieces and pieces that no table holds, each at the most enchant levels.
    for (int64_t piece = 0; piece < 12; ++piece) {
        EnchantMapOf(CLOAK_1).Set(BELT_FIRST + piece, 6);
        EnchantMapOf(CLOAK_1).Set(90'000 + piece, 6);
    }

    EXPECT_EQ(special.GetSpecialEquipmentTotalEnchantCount(CLOAK_1), 0);
    EXPECT_FALSE(special.IsSpeicalEquipmentEnchantConditionActivated(BELT_FIRST));
}

TEST_F(SpecialEquipmentRulesTest, ASavedUpgradePastTenCountsAndReadsAsTen) {
    Acquire(CLOAK_1);
    const StatType type = SpecialEquipmentRules::GetSpecialEquipmentStatData(CLOAK_FIRST, 0).Type;
    // Written directly because UpgradeTo would also acquire the second piece at 10, and the stat
    // would then no longer be that of the first piece alone.
    records.specialEquipmentMap.At(CLOAK_1).CurEquipmentUpgrade = 10;
    special.UpdateSpecialEquipmentStat();
    const double atTen = special.GetSpecialEquipmentStatValue(type);
    for (const int saved : {11, 1'000'000, std::numeric_limits<int>::max()}) {
        records.specialEquipmentMap.At(CLOAK_1).CurEquipmentUpgrade = saved;
        special.UpdateSpecialEquipmentStat();
        EXPECT_EQ(special.GetSpecialEquipmentUpgradeValue(CLOAK_FIRST), 10) << saved;
        EXPECT_EQ(special.GetSpecialEquipmentStatValue(type), atTen) << saved;
    }
}

TEST_F(SpecialEquipmentRulesTest, ASavedOrderCountsWithinThePiecesOfTheChain) {
    const int chain = SpecialEquipmentRules::GetTotalSpecialEquipmentCount(WAND_1);
    // An order past the end reads as the whole chain, one below zero as no piece, and 2 as itself.
    // Set is used because the same key is written on every pass.
    for (const auto& [saved, held] : {std::pair{1'000, chain}, std::pair{-5, 0}, std::pair{2, 2}}) {
        records.specialEquipmentMap.Set(WAND_1, {.CurType = WAND_1, .CurEquipmentOrder = saved});
        EXPECT_EQ(special.GetAcquiredSpecialEquipmentCount(WAND_1), held) << saved;
    }
}

TEST_F(SpecialEquipmentRulesTest, TheAcquireBonusSumsTheGradesOfThePiecesHeld) {
    records.specialEquipmentMap.Add(WAND_1, {.CurType = WAND_1, .CurEquipmentOrder = 3});
    // Order 3 holds the pieces of grades 1, 2 and 3, whose bonuses add up to 22.5. The gun type
    // has no record and gives 0 rather than an error.
    EXPECT_EQ(special.GetSpecialEquipmentAcquireStat(WAND_1).Value, 5 + 7.5 + 10);
    EXPECT_EQ(special.GetSpecialEquipmentAcquireStat(GUN_1).Value, 0);
}

TEST_F(SpecialEquipmentRulesTest, TheRelicPagesAreKeptWithinTheRows) {
    const auto& pages = shared.specialRelicCostData;
    // Comparing addresses shows that the row of the table itself is returned. An index below the
    // first row gives the first and one past the end gives the last.
    EXPECT_EQ(SpecialEquipmentRules::GetSpecialRelicCostDataById(-1), &pages[0]);
    EXPECT_EQ(SpecialEquipmentRules::GetSpecialRelicCostDataById(99), &pages[pages.size() - 1]);
}

}  // namespace
}  // namespace ember
