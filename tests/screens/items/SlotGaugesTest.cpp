/*
 * Shows three kinds of slot with a large number of copies and checks that the gauge text writes it
 * with a thousands separator. Each test puts one table row, builds the slot from markup, fills it
 * through SetUI and reads the text.
 */
#include <gmock/gmock.h>

#include "player/UserInfoManager.h"
#include "player/rules/dolls/DollRules.h"
#include "screens/dolls/UIDollSlot.h"
#include "screens/foods/UIFoodSlot.h"
#include "screens/soldiers/UISoulStoneSlot.h"
#include "tables/TableManager.h"
#include "tables/rows/DollRows.h"
#include "tables/rows/FoodRows.h"
#include "tables/rows/SoldierRows.h"
#include "tests/support/Tables.h"
#include "tests/support/UITest.h"

namespace ember {
namespace {

constexpr int64_t DOLL = 101;
constexpr int64_t FOOD = 1;
constexpr int64_t SOUL_STONE = 1;
// Above 999, so that the separator appears: 1500 reads 1,500.
constexpr int HEAP = 1500;

// The slots that count copies held towards a composition: a heap of copies shows grouped.
class SlotGaugesTest : public UITest {
protected:
    UserInfoManager& user = *Make<UserInfoManager>();
};

TEST_F(SlotGaugesTest, ADollsCopiesAreGrouped) {
    PutRows(TableManager::DollInfoTable(),
            {{.Id = DOLL, .IconResName = "gallery_gem", .Grade = 1, .Step = 1}});
    // The doll slot is not handed a count and takes it from the player, whereas the other two
    // slots get HEAP through SetUI.
    user.Dolls().AddDoll(DOLL, HEAP);
    Show("<UIDollSlot/>")->GetComponent<UIDollSlot>()->SetUI(DOLL, {}, 0);
    // Just the part up to the slash is compared, so the number of copies needed may change in the
    // rules.
    EXPECT_THAT(WordsOf("GaugeText"), testing::StartsWith("1,500/"));
}

TEST_F(SlotGaugesTest, ADishsCopiesAreGrouped) {
    PutRows(TableManager::FoodInfoTable(),
            {{.Id = FOOD, .ResName = "icon_food_1001", .GroupNo = 1, .Order = 1}});
    Show("<UIFoodSlot/>")->GetComponent<UIFoodSlot>()->SetUI(FOOD, HEAP, true, {});
    EXPECT_THAT(WordsOf("GaugeText"), testing::StartsWith("1,500/"));
}

TEST_F(SlotGaugesTest, ASoulStonesCopiesAreGrouped) {
    PutRows(TableManager::SoulStoneInfoTable(),
            {{.Id = SOUL_STONE, .ResName = "icon_soldier_1", .Grade = 1}});
    Show("<UISoulStoneSlot/>")->GetComponent<UISoulStoneSlot>()->SetUI(SOUL_STONE, HEAP, {}, 0);
    EXPECT_THAT(WordsOf("GaugeCountText"), testing::StartsWith("1,500/"));
}

}  // namespace
}  // namespace ember
