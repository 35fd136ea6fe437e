/*
 * Fills one open popup with a success, a failure and another success, and checks the star mark,
 * the line of change and the callback on closing. The fixture sets the shared tables before any
 * popup is filled.
 */
#include "screens/results/UIBulkBossDollSlotUpgradeResultPopup.h"
#include "sdk/static_data/VantelStaticData.h"
#include "tests/support/SharedTables.h"
#include "tests/support/UITest.h"
#include "ui/panels/UIPanelStackManager.h"

namespace ember {
namespace {

class UIBulkBossDollSlotUpgradeResultPopupTest : public UITest {
protected:
    UIBulkBossDollSlotUpgradeResultPopupTest() { vantel::VantelStaticData::Get().SetShared(SharedTables()); }
};

TEST_F(UIBulkBossDollSlotUpgradeResultPopupTest, TheStarMarkShowsOnlyOnceThereIsAStar) {
    int closed = 0;
    Ref<UIBulkBossDollSlotUpgradeResultPopup> popup = PushPanel<UIBulkBossDollSlotUpgradeResultPopup>();
    popup->UpgradeSuccessUI(0, 1, ItemType::WEAPON, [&] { ++closed; });
    Step();
    EXPECT_EQ(WordsOf("_itemStarNum"), "1");
    EXPECT_EQ(WordsOf("_textChangeCount"), "★0      ▶      ★1");

    // With no star left, the mark and the line of change must both go, although the success before
    // had set them.
    popup->UpgradeFailUI(0, 0, ItemType::WEAPON, {});
    Step();
    EXPECT_THROW(Shown("_itemStarNum"), std::exception);
    EXPECT_EQ(WordsOf("_textChangeCount"), "");

    popup->UpgradeSuccessUI(1, 2, ItemType::WEAPON, [&] { ++closed; });
    Tap("closeBtn");
    // The first success's callback was replaced without being run, so closing counts once, not
    // twice.
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(UIPanelStackManager::Instance().IsEmpty());
}

}  // namespace
}  // namespace ember
