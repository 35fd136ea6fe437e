/*
 * Checks the orb, bag and hidden temple tables against each other. Rows read by position have to
 * stand at their ids, each orb's two effects have to raise a stat, and lists that are read side by
 * side have to be equally long.
 */
#include <gmock/gmock.h>

#include "tables/shared/HiddenTempleRows.h"
#include "tables/shared/ItemGrowthRows.h"
#include "tables/shared/OrbRows.h"
#include "tables/shared/SharedStaticDataWrapper.h"
#include "tables/shared/SoulEffectStats.h"
#include "tests/support/SharedTables.h"

namespace ember::vantel {
namespace {

TEST(OrbTablesTest, RowsReadByPositionStandAtTheirIdsAndEveryEffectRaisesAStat) {
    const std::shared_ptr<SharedStaticDataWrapper> shared = SharedTables();
    // An empty table would let the loop over the orbs pass without a check.
    ASSERT_FALSE(shared->orbData.empty());
    EXPECT_THAT(RowsOutOfPlace(shared->orbData), testing::IsEmpty()) << "orbData";
    EXPECT_THAT(RowsOutOfPlace(shared->orbCraftingEffectData), testing::IsEmpty()) << "orbCraftingEffectData";
    EXPECT_THAT(RowsOutOfPlace(shared->orbCraftingEffectWrapperData), testing::IsEmpty())
        << "orbCraftingEffectWrapperData";
    EXPECT_THAT(RowsOutOfPlace(shared->orbSetData), testing::IsEmpty()) << "orbSetData";
    EXPECT_THAT(RowsOutOfPlace(shared->bagExpansionData), testing::IsEmpty()) << "bagExpansionData";
    EXPECT_THAT(RowsOutOfPlace(shared->hiddenTempleWrapperData), testing::IsEmpty())
        << "hiddenTempleWrapperData";
    EXPECT_THAT(RowsOutOfPlace(shared->hiddenTempleLevelData), testing::IsEmpty()) << "hiddenTempleLevelData";
    for (const OrbData& orb : shared->orbData) {
        EXPECT_TRUE(StatOfEffect(orb.mainEffect)) << orb.id;
        EXPECT_TRUE(StatOfEffect(orb.subEffect)) << orb.id;
        // Each enchant level that opens a sub effect goes with one value, so three levels need
        // three values.
        EXPECT_EQ(orb.openEnchantLevels.size(), orb.subEffectValues.size()) << orb.id;
        // The id has to be below the number of wrapper rows: with 5 rows, 4 passes and 5 fails.
        // The cast keeps the comparison signed, so -1 also passes instead of turning into a huge
        // unsigned number.
        EXPECT_LT(orb.activeCraftingEffectWrapperId,
                  static_cast<int>(shared->orbCraftingEffectWrapperData.size()));
    }
    for (const OrbSetData& set : shared->orbSetData) {
        EXPECT_EQ(set.openOrbCount.size(), set.effectValues.size()) << set.id;
    }
    // The last step costs nothing, which marks the bag as fully expanded.
    EXPECT_LT(shared->bagExpansionData.Clamped(shared->bagExpansionData.size()).costValue, 1);
}

}  // namespace
}  // namespace ember::vantel
