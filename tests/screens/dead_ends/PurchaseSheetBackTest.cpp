/*
 * Walks from the shop tab to the purchase sheet by driver steps, presses back, and compares the
 * gems held before and after.
 */
#include <gtest/gtest.h>

#include "tables/GameVariables.h"
#include "tests/screens/refusals/RefusalWorld.h"
#include "tools/drive/NodeQuery.h"

namespace ember {
namespace {

TEST(PurchaseSheetBackTest, TheBackKeyTurnsTheSheetDownAndBuysNothing) {
    RefusalWorld world;
    for (const char* step :
         {"tap tabShop", "wait 1", "tap text=Gems", "wait 1", "tap UIStoreViewSlot[1]/BuyBtn",
          "until UIStoreConfirmPopup", "tap UIStoreConfirmPopup/ConfirmBtn", "until UIPurchaseSheetPopup"}) {
        world.Run(step);
    }
    // Read once the sheet is up, so the comparison covers the back key alone.
    const Decimal held = RefusalWorld::Held(GameVariables::GemItemId);

    world.Run("back");
    world.Settle();

    EXPECT_TRUE(FindNodes("UIPurchaseSheetPopup").empty());
    EXPECT_EQ(RefusalWorld::Held(GameVariables::GemItemId), held);
    // A sheet that closed but left input locked would pass both checks above.
    EXPECT_FALSE(RefusalWorld::IsInputLocked());
}

}  // namespace
}  // namespace ember
