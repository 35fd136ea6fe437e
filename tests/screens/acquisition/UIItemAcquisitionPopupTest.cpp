/*
 * Checks that rewards sharing one queue are shown one at a time. The test fills a shared queue
 * with top-grade items and opens the popup on it; confirming brings up the next reward, and
 * closing drops the rest. Because the test and the popup hold the same queue, its size tells how
 * many still wait.
 */
#include "engine/widgets/Text.h"
#include "player/ports/EquipmentScreens.h"
#include "screens/acquisition/UIItemAcquisitionPopup.h"
#include "tables/TableManager.h"
#include "tables/rows/ItemRows.h"
#include "tests/support/Tables.h"
#include "tests/support/UITest.h"
#include "ui/panels/UIPanelStackManager.h"

namespace ember {
namespace {

constexpr int TOP_GRADE = 6;

class UIItemAcquisitionPopupTest : public UITest {
protected:
    UIItemAcquisitionPopupTest() { LoadShippedTables(); }

    static int TopGradeItem() {
        for (const ItemInfoData& item : TableManager::ItemInfoTable().Values()) {
            if (item.Grade == TOP_GRADE) {
                return static_cast<int>(item.Id);
            }
        }
        // Without such a row the title expected below could not be checked, so the lookup throws
        // instead of returning an id.
        throw InvalidOperationError("No item is of the top grade.");
    }
};

TEST_F(UIItemAcquisitionPopupTest, RewardsArrivingTogetherAreShownOneAfterAnother) {
    auto queue = std::make_shared<UIItemAcquisitionPopup::Queue>();
    for (int i = 0; i < 3; ++i) {
        queue->push_back({.itemId = TopGradeItem()});
    }
    Ref<UIItemAcquisitionPopup> popup = UIManagedPanel::Get<UIItemAcquisitionPopup>();
    popup->Open(queue);
    Step();
    EXPECT_EQ(WordsOf("_textTitle"), "New Legendary Equipment!");
    EXPECT_EQ(queue->size(), 2);

    // One that arrives meanwhile waits its turn.
    EquipmentScreens::OpenItemAcquisitionPopup(TopGradeItem());
    EXPECT_EQ(popup->QueuedCount(), 3);

    Tap("_buttonConfirm");
    // Three waited, and the confirmed popup takes one of them to show next.
    EXPECT_EQ(popup->QueuedCount(), 2);
    PressBack();
    EXPECT_TRUE(UIPanelStackManager::Instance().IsEmpty());
    // Closing drops what was not shown, from the caller's own queue too.
    EXPECT_TRUE(queue->empty());
}

}  // namespace
}  // namespace ember
