/*
 * Checks that the beast demon tables agree with each other. It first proves that the rows read by
 * position stand at their ids, since the later checks look rows up that way. Then it follows the
 * links from draws, recipes and collections to the beast demons they name, and compares the
 * lengths of lists that belong together.
 */
#include <gmock/gmock.h>

#include "tables/shared/BeastDemonRows.h"
#include "tables/shared/ItemGrowthRows.h"
#include "tables/shared/SharedStaticDataWrapper.h"
#include "tables/shared/SoulEffectStats.h"
#include "tests/support/SharedTables.h"

namespace ember::vantel {
namespace {

// Expects one value for each effect, and a stat behind each effect. The id only labels a failure.
void ExpectStats(const std::vector<SoulEffectType>& effects, size_t values, int id) {
    EXPECT_EQ(effects.size(), values) << id;
    for (const SoulEffectType effect : effects) {
        EXPECT_TRUE(StatOfEffect(effect)) << id;
    }
}

TEST(BeastDemonTablesTest, RowsReadByPositionStandAtTheirIdsAndEveryDrawAndRecipeHasItsRows) {
    const std::shared_ptr<SharedStaticDataWrapper> shared = SharedTables();
    // Stops the test on an empty table, whose loops would otherwise pass without checking a row.
    ASSERT_FALSE(shared->beastDemonData.empty());
    EXPECT_THAT(RowsOutOfPlace(shared->beastDemonData), testing::IsEmpty()) << "beastDemonData";
    EXPECT_THAT(RowsOutOfPlace(shared->beastDemonCollectionData), testing::IsEmpty())
        << "beastDemonCollectionData";
    EXPECT_THAT(RowsOutOfPlace(shared->beastDemonBagExpansionData), testing::IsEmpty())
        << "beastDemonBagExpansionData";
    const auto isWhole = [&](int id) {
        // Indexes by position, which finds the row of that id only if the checks above found none
        // out of place.
        return shared->beastDemonData[id].beastDemonType == beastDemonType::CompleteItem;
    };
    for (const BeastDemonSummonData& row : shared->beastDemonSummonData) {
        // A draw must not hand out a locked beast demon.
        EXPECT_FALSE(shared->beastDemonData[row.beastDemonId].isLock) << row.beastDemonId;
        EXPECT_GT(row.rate, 0) << row.beastDemonId;
    }
    for (const BeastDemonData& row : shared->beastDemonData) {
        if (!isWhole(row.id)) {
            // A piece without a recipe could never be crafted, and one that takes none would craft from
            // nothing.
            const BeastDemonPieceCraftData* recipe =
                shared->beastDemonPieceCraftData.Find(&BeastDemonPieceCraftData::beastDemonId, row.id);
            // Asserts instead of expecting, because the next lines read through the pointer.
            ASSERT_TRUE(recipe) << row.id;
            EXPECT_GT(recipe->upgradePieceAmount, 0) << row.id;
            EXPECT_TRUE(isWhole(recipe->obtainBeastDemonId)) << row.id;
        }
    }
    for (const BeastDemonUpgradeData& row : shared->beastDemonUpgradeData) {
        ExpectStats(row.equipEffecttTypes, row.equipEffecttValues.size(), row.id);
    }
    for (const BeastDemonCollectionData& row : shared->beastDemonCollectionData) {
        ExpectStats(row.effectTypes, row.effectValues.size(), row.id);
        // A collection entry has to name a whole beast demon, not a piece.
        EXPECT_TRUE(isWhole(row.beastDemonId)) << row.id;
    }
    for (const BeastDemonPromoteData& row : shared->beastDemonPromoteData) {
        // Grades, star grades and amounts are parallel lists: a row with two amounts needs two of
        // each.
        EXPECT_EQ(row.promotionMaterialGrades.size(), row.promotionMaterialAmounts.size()) << row.id;
        EXPECT_EQ(row.promotionMaterialStarGrades.size(), row.promotionMaterialAmounts.size()) << row.id;
    }
    for (const BeastDemonAwakeningEffectData& row : shared->beastDemonAwakeningEffectData) {
        // These rows are labelled by element type in a failure, where the others use their id.
        ExpectStats(row.effectTypes, row.minEffectValues.size(), row.elementType);
        EXPECT_EQ(row.maxEffectValues.size(), row.precision.size()) << row.elementType;
    }
    // The last step costs nothing, which marks the bag as fully expanded.
    EXPECT_LT(shared->beastDemonBagExpansionData.Clamped(shared->beastDemonBagExpansionData.size()).costValue,
              1);
}

}  // namespace
}  // namespace ember::vantel
