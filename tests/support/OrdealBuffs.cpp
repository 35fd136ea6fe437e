/*
 * Swaps the rows of the ordeal buff table for two small ones, so that tests can reckon with fixed
 * costs and gains.
 */
#include "tests/support/OrdealBuffs.h"

#include "tables/GameVariables.h"
#include "tables/TableManager.h"
#include "tables/rows/DungeonRows.h"
#include "tests/support/Tables.h"

namespace ember {

void UseTwoOrdealBuffLevels() {
    constexpr int64_t GEM = GameVariables::BlueGemItemId;
    // Emptied first, so that no earlier level stays beside the two added below.
    ReplaceRows(TableManager::OrdealDungeonBuffInfoTable(), {});
    // Both levels cost the same currency and raise the same stat, but with different numbers, so a
    // test can tell them apart. Buying both takes 10 + 20 = 30 gems.
    PutRows(TableManager::OrdealDungeonBuffInfoTable(), {{.Id = 1,
                                                          .ActivateCondition = 1,
                                                          .CostId = GEM,
                                                          .CostValue = 10,
                                                          .StatType = StatType::ADD_STR,
                                                          .StatValue = 5},
                                                         {.Id = 2,
                                                          .ActivateCondition = 2,
                                                          .CostId = GEM,
                                                          .CostValue = 20,
                                                          .StatType = StatType::ADD_STR,
                                                          .StatValue = 7}});
}

}  // namespace ember
