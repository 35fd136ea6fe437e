/*
 * Checks the order in which pieces of equipment are ranked and when an option filter counts as
 * met, on a few table rows that each test puts in itself.
 */
#include "player/wording/Appraisal.h"
#include "tables/rows/GrowthRows.h"
#include "tables/rows/ItemRows.h"
#include "tests/support/PlayerTest.h"

namespace ember::CommonGame {
namespace {

using AppraisalTest = PlayerTest;

TEST_F(AppraisalTest, EquipmentRanksByGradeAndOnlyAtTheTopByItsOptions) {
    PutRows(TableManager::ItemInfoTable(), {{.Id = 1, .Grade = 6, .MultipleCraftingStat = 2},
                                            {.Id = 2, .Grade = 6, .MultipleCraftingStat = 1},
                                            {.Id = 3, .Grade = 5, .MultipleCraftingStat = 9},
                                            {.Id = 4, .Grade = 5, .MultipleCraftingStat = 1}});

    std::vector<int64_t> ids = {1, 2, 3, 4};
    std::ranges::sort(ids,
                      [](int64_t left, int64_t right) { return CompareEquipmentOrder(left, right) < 0; });
    // Grade 5 comes before grade 6. Within grade 6 the crafting stat decides, 1 before 2, while in
    // grade 5 piece 3 stays ahead with 9 against 1.
    EXPECT_THAT(ids, testing::ElementsAre(3, 4, 2, 1));
    EXPECT_EQ(CompareEquipmentOrder(1, 1), 0);
    // No row has the id -5, and the known piece ranks before it.
    EXPECT_EQ(CompareEquipmentOrder(1, -5), -1);
}

TEST_F(AppraisalTest, AFilterIsCompleteWhenEachWantedLineIsLocked) {
    PutRows(TableManager::AbilityStatInfoTable(),
            {{.Id = 1, .StatType = StatType::ADD_STR}, {.Id = 2, .StatType = StatType::ADD_HP}});
    const OrderedMap<StatType, int> wanted = {{StatType::ADD_STR, 1}};

    // An unlocked line does no harm if its stat is not wanted, but an unlocked wanted one does. An
    // empty wish is not complete.
    EXPECT_TRUE(IsAlreadyCompleteFilterOption({{1, true}, {2, false}}, wanted));
    EXPECT_FALSE(IsAlreadyCompleteFilterOption({{1, true}, {1, false}}, wanted));
    EXPECT_FALSE(IsAlreadyCompleteFilterOption({{2, true}}, wanted));
    EXPECT_FALSE(IsAlreadyCompleteFilterOption({{1, true}}, {}));
}

}  // namespace
}  // namespace ember::CommonGame
