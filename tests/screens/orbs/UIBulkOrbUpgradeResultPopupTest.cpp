/*
 * Shows one result popup three outcomes of an orb upgrade in turn and checks the before and after
 * values it prints, then closes it with its button.
 */
#include "player/models/orbs/Orb.h"
#include "screens/orbs/UIBulkOrbUpgradeResultPopup.h"
#include "tables/shared/SharedStaticDataWrapper.h"
#include "tests/support/SharedTables.h"
#include "tests/support/UITest.h"
#include "ui/panels/UIPanelStackManager.h"

namespace ember {
namespace {

class UIBulkOrbUpgradeResultPopupTest : public UITest {
protected:
    // The tables are a member and so are loaded before this body runs. The list of owned orbs
    // starts empty.
    UIBulkOrbUpgradeResultPopupTest() { Player::Orb::Init({}); }

    Player::OrbCache Orb(int enchantLevel, int enchantableCount) const {
        const vantel::OrbData& row = shared->orbData[0];
        return {row,
                std::make_shared<vantel::OrdDto>(vantel::OrdDto{
                    .orbPkId = 1, .enchantLevel = enchantLevel, .enchantableCount = enchantableCount}),
                Player::OrbCache::EnchantRowOf(row)};
    }

    std::shared_ptr<vantel::SharedStaticDataWrapper> shared = UseShippedTables({.clientTables = false});
};

TEST_F(UIBulkOrbUpgradeResultPopupTest, EachOutcomeShowsTheValueThatChangedAroundAnArrow) {
    Ref<UIBulkOrbUpgradeResultPopup> popup = PushPanel<UIBulkOrbUpgradeResultPopup>();
    // The popup gets the orb as it is after the try and works out the earlier value itself: 0
    // tries left were 1 before, level 3 was 2, and 3 recovered tries were 2.
    popup->UpgrdaeOrbFailUI(Orb(2, 0));
    Step();
    EXPECT_EQ(WordsOf("ChangeCountText"), "Enchant tries : 1 ▶ 0");
    EXPECT_EQ(WordsOf("titleText"), "Upgrade failed");

    popup->UpgradeOrbSuccessUI(Orb(3, 2));
    Step();
    EXPECT_EQ(WordsOf("ChangeCountText"), "Enchant level : 2 ▶ 3");

    popup->UpgradeOrbEnchantableCountRecovery(Orb(0, 3));
    Step();
    EXPECT_EQ(WordsOf("ChangeCountText"), "Enchant tries : 2 ▶ 3");
    Tap("confirmBtn");
    EXPECT_TRUE(UIPanelStackManager::Instance().IsEmpty());
}

}  // namespace
}  // namespace ember
