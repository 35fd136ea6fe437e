#include <gtest/gtest.h>

#include "tables/shared/HiddenTempleRows.h"
#include "tables/shared/ItemGrowthRows.h"
#include "tables/shared/OrbRows.h"
#include "tables/shared/SharedStaticDataWrapper.h"
#include "tables/shared/SoulEffectStats.h"
#include "tests/support/SharedTables.h"

namespace ember::vantel {
namespace {

/// The orb rows that the game finds by position, as an orb record names its row, effect and set.
template <class Row>
void ExpectIdsAtTheirPositions(const Table<Row>& table, const char* name) {
    for (size_t i = 0; i < table.size(); ++i) {
        EXPECT_EQ(table[static_cast<int64_t>(i)].id, static_cast<int>(i)) << name;
    }
}

TEST(OrbTablesTest, RowsReadByPositionStandAtTheirIdsAndEveryEffectRaisesAStat) {
    const std::shared_ptr<SharedStaticDataWrapper> shared = SharedTables();
    ASSERT_FALSE(shared->orbData.empty());
    ExpectIdsAtTheirPositions(shared->orbData, "orbData");
    ExpectIdsAtTheirPositions(shared->orbCraftingEffectData, "orbCraftingEffectData");
    ExpectIdsAtTheirPositions(shared->orbCraftingEffectWrapperData, "orbCraftingEffectWrapperData");
    ExpectIdsAtTheirPositions(shared->orbSetData, "orbSetData");
    ExpectIdsAtTheirPositions(shared->bagExpansionData, "bagExpansionData");
    ExpectIdsAtTheirPositions(shared->hiddenTempleWrapperData, "hiddenTempleWrapperData");
    ExpectIdsAtTheirPositions(shared->hiddenTempleLevelData, "hiddenTempleLevelData");
    for (const OrbData& orb : shared->orbData) {
        EXPECT_TRUE(StatOfEffect(orb.mainEffect)) << orb.id;
        EXPECT_TRUE(StatOfEffect(orb.subEffect)) << orb.id;
        EXPECT_EQ(orb.openEnchantLevels.size(), orb.subEffectValues.size()) << orb.id;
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
