/*
 * Checks the trait tree: which traits open once earlier ones are full, what a level adds and
 * costs, and what a reset refunds. The fixture edits two shipped rows so that the sums are known,
 * and its helpers assert both the reason for a refusal and that nothing changed. Tests that write
 * levels straight into the records call UpdateTraitStat before they read stats, because the totals
 * are not worked out by the write itself.
 */
#include "player/rules/traits/TraitRules.h"
#include "tables/GameVariables.h"
#include "tables/rows/GrowthRows.h"
#include "tests/support/PlayerTest.h"

namespace ember {
namespace {

using testing::ElementsAre;

constexpr int64_t APPLE = GameVariables::AppleOfLifeId;
constexpr int64_t BLUE_GEM = GameVariables::BlueGemItemId;

// A shipped trait's id is its group times 100, plus its number.
constexpr int64_t ROOT = 101;
constexpr int64_t BRANCH = 103;
constexpr int64_t LEAF = 106;

class TraitRulesTest : public PlayerTest {
protected:
    TraitRulesTest() {
        // With these values ROOT gives 10, 14 and 18 at levels 1 to 3, the base plus 4 for each
        // level after the first, and takes 2 apples a level.
        EditRow(TableManager::TraitInfoTable(), ROOT, [](auto& row) {
            row.StatType = StatType::ADD_EVA;
            row.BaseStatValue = 10;
            row.AddStatValue = 4;
            row.CostValue = 2;
            row.MaxLevel = 3;
        });
        EditRow(TableManager::TraitInfoTable(), BRANCH, [](auto& row) {
            row.AddStatValue = -1;
            row.CostValue = 5;
        });
    }

    // Fills one trait and lists the traits whose predecessors are all full. The levels stay in the
    // records, so later calls in one test build on earlier ones.
    std::vector<int64_t> OpenTraitsAfterFilling(int64_t id) {
        records.userTraitData.TraitLevelMap[id] = TableManager::TraitInfoTable()[id].MaxLevel;

        std::vector<int64_t> open;
        std::ranges::copy_if(TableManager::TraitInfoTable().Keys(), std::back_inserter(open),
                             [&](int64_t trait) { return traits.IsMaxPrevTraitLevel(trait); });
        return open;
    }

    void ExpectRefused(int64_t id, LevelUpTraitErrorType reason) {
        ExpectNoChange([&] { EXPECT_FALSE(traits.LevelUpTrait(id, error)); });
        EXPECT_EQ(error, reason);
    }

    void ExpectResetRefused(CommonErrorType reason) {
        Decimal apples;
        CommonErrorType found{};
        ExpectNoChange([&] { EXPECT_FALSE(traits.ResetTraitLevel(apples, found)); });
        EXPECT_EQ(found, reason);
    }

    TraitRules& traits = state.Traits();
    LevelUpTraitErrorType error{};
};

TEST_F(TraitRulesTest, AFullTraitOpensTheOnesAfterIt) {
    // ROOT itself is in the list even before it is filled, as nothing comes before it.
    EXPECT_THAT(OpenTraitsAfterFilling(ROOT), ElementsAre(101, 102, 103, 104));
    EXPECT_THAT(OpenTraitsAfterFilling(BRANCH), ElementsAre(101, 102, 103, 104, 106));
    // Trait 201 belongs to the next group, so filling LEAF opens the way out of the first one.
    EXPECT_THAT(OpenTraitsAfterFilling(LEAF), ElementsAre(101, 102, 103, 104, 106, 201));
}

TEST_F(TraitRulesTest, ATraitRisesToItsMaximum) {
    Give(APPLE, 5);
    ExpectRefused(-1, LevelUpTraitErrorType::UNKNOWN);
    // Five apples match BRANCH's cost of 5, so what stops it is that ROOT is not full.
    ExpectRefused(BRANCH, LevelUpTraitErrorType::IS_NOT_MAX_PREV_TRAIT_LEVEL);

    for (const double value : {10, 14, 18}) {
        ExpectChangesMarked([&] { EXPECT_TRUE(traits.LevelUpTrait(ROOT, error)); });
        EXPECT_EQ(traits.GetTraitStatValue(StatType::ADD_EVA), value);
    }
    ExpectRefused(ROOT, LevelUpTraitErrorType::MAX_TRAIT_LEVEL);

    Give(APPLE, 1);
    // ROOT is still full, yet the reason is now the cost: the price is checked before the maximum.
    ExpectRefused(ROOT, LevelUpTraitErrorType::NOT_ENOUGH_COST);
}

TEST_F(TraitRulesTest, ANegativeStepNeverLowersATrait) {
    // BRANCH adds -1 a level, so without a floor level 5 would be worth 4 less than level 1.
    EXPECT_EQ(TraitRules::GetTraitStatValue(BRANCH, 5), TraitRules::GetTraitStatValue(BRANCH, 1));
}

TEST_F(TraitRulesTest, AResetGivesBackTheApplesOnce) {
    ExpectResetRefused(CommonErrorType::UNKNOWN);
    records.userTraitData.TraitLevelMap = {{ROOT, 3}, {BRANCH, 2}};
    traits.UpdateTraitStat();
    Give(BLUE_GEM, 99);
    // A reset costs 20 gems for each level held. Five levels make 100, so 99 is one short.
    ExpectResetRefused(CommonErrorType::NOT_ENOUGH_COST);

    Give(BLUE_GEM, 100);
    Decimal apples;
    CommonErrorType resetError{};
    ExpectChangesMarked([&] { EXPECT_TRUE(traits.ResetTraitLevel(apples, resetError)); });
    // Three ROOT levels at 2 apples and two BRANCH levels at 5 give back 6 + 10 = 16.
    EXPECT_EQ(apples, 16);
    EXPECT_EQ(CountOf(APPLE), 16);
    EXPECT_EQ(state.StatsOf(StatSource::TRAIT), StatMap());

    // A second reset finds no levels left and gives no more apples. Its reason is NONE, unlike the
    // UNKNOWN of a player who never had a trait.
    ExpectResetRefused(CommonErrorType::NONE);
}

TEST_F(TraitRulesTest, ASavedLevelOutsideTheTableCountsAndRefundsOnlyWhatCouldBeBought) {
    // Pairs of saved and counted level. ROOT's range is 0 to 3, so a saved 4 counts as 3: 60 gems
    // to reset, 6 apples used and a stat of 18.
    const std::pair<int, int> cases[] = {{-1, 0}, {INT_MIN, 0}, {4, 3}, {INT_MAX, 3}};
    for (const auto& [saved, held] : cases) {
        records.userTraitData.TraitLevelMap = {{ROOT, saved}};
        traits.UpdateTraitStat();
        EXPECT_EQ(traits.GetTraitLevel(ROOT), held) << saved;
        EXPECT_EQ(traits.GetTotalTraitLevel(), held) << saved;
        EXPECT_EQ(traits.GetResetTraitCost(), 20 * held) << saved;
        EXPECT_EQ(traits.GetTraitStatValue(StatType::ADD_EVA), held == 0 ? 0 : 18) << saved;
        EXPECT_EQ(traits.GetUsedTotalAppleCount(), 2 * held) << saved;
    }

    records.userTraitData.TraitLevelMap = {{ROOT, INT_MIN}};
    Give(APPLE, 2);
    EXPECT_TRUE(traits.LevelUpTrait(ROOT, error));
    // The raise starts from the counted level 0 and not from the saved INT_MIN, so one step
    // reaches level 1.
    EXPECT_EQ(traits.GetTraitLevel(ROOT), 1);
}

}  // namespace
}  // namespace ember
