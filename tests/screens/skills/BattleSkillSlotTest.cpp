/*
 * Buys the next locked battle skill slot through its click and the popup's buy button, with too
 * few gems, with the exact price, and with a backend that refuses the spend. The fixture hands the
 * click a callback that counts openings, and the tests compare that count with the opened slot
 * index and the gems left. The item service is looked up through the user's services, so a test
 * swaps it before it buys.
 */
#include <gmock/gmock.h>

#include "player/UserInfoManager.h"
#include "player/rules/items/ItemRules.h"
#include "player/rules/items/ItemServices.h"
#include "player/rules/skills/SkillRules.h"
#include "screens/skills/BattleSkillSlot.h"
#include "tables/GameVariables.h"
#include "tests/support/Notices.h"
#include "tests/support/SharedTables.h"
#include "tests/support/UITest.h"

namespace ember {
namespace {

constexpr int64_t GEMS = GameVariables::GemItemId;
constexpr int NEXT_SLOT = GameVariables::InitOpenedSkillIndex + 1;

class BattleSkillSlotTest : public UITest {
protected:
    BattleSkillSlotTest() {
        UseShippedTables();
        user.Services().Install<ItemServices, ItemServices>();
        // Puts the index just below NEXT_SLOT, so one purchase has to move it by exactly one.
        user.Skills().SetOpenedSkillSlotIndex(NEXT_SLOT - 1);
    }

    void BuyLockedSlot() {
        CommonGame::ClickBattleSkillSlot(0, true, [this] { ++openedSlots; });
        StepSeconds(1);
        Tap("buy");
    }

    UserInfoManager& user = *Make<UserInfoManager>();
    int openedSlots = 0;
};

TEST_F(BattleSkillSlotTest, ALockedSlotOpensOnlyForItsFullPrice) {
    const int price = SkillRules::GetSkillSlotOpenCost(NEXT_SLOT);
    // One gem short, so the price alone can be the reason that nothing opens.
    user.Items().SetItem(GEMS, price - 1);
    BuyLockedSlot();
    EXPECT_EQ(openedSlots, 0);

    user.Items().SetItem(GEMS, price);
    BuyLockedSlot();
    EXPECT_EQ(openedSlots, 1);
    EXPECT_EQ(user.Skills().GetOpenedSkillSlotIndex(), NEXT_SLOT);
    EXPECT_EQ(user.Items().GetItemCount(GEMS), 0);
}

/// A backend that turns every spend of a currency that it counts down.
struct RefusingSpend : ItemServices {
    Task<> ItemConsumeAsync(int64_t, Decimal, SpendOptions options) override {
        options.RunOnRefused();
        co_return;
    }
};

TEST_F(BattleSkillSlotTest, ASlotWhosePriceTheBackendRefusesStaysShutAndSaysSo) {
    const int price = SkillRules::GetSkillSlotOpenCost(NEXT_SLOT);
    user.Items().SetItem(GEMS, price);
    // Takes the place of the service that the constructor installed; it has to be in before the
    // purchase starts.
    user.Services().Install<ItemServices, RefusingSpend>();
    BuyLockedSlot();
    StepSeconds(1);
    EXPECT_EQ(openedSlots, 0);
    EXPECT_EQ(user.Skills().GetOpenedSkillSlotIndex(), NEXT_SLOT - 1);
    EXPECT_EQ(user.Items().GetItemCount(GEMS), price);
    EXPECT_EQ(LastNotice(), "That did not go through. Please try again.");
}

}  // namespace
}  // namespace ember
