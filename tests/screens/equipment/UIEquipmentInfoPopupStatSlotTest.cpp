/*
 * Shows a stat row on its own and reads back the words of its text nodes, for the two-value,
 * single-value and base-with-change forms of SetUI, then does the same with a showcase row.
 */
#include "engine/scene/Node.h"
#include "screens/equipment/UIEquipmentInfoPopupStatSlot.h"
#include "screens/showcase/UIShowcaseEquipmentInfoPopup.h"
#include "tests/support/Tables.h"
#include "tests/support/UITest.h"

namespace ember {
namespace {

class UIEquipmentInfoPopupStatSlotTest : public UITest {
protected:
    UIEquipmentInfoPopupStatSlotTest() {
        LoadShippedTexts();
        slot = Show("<UIEquipmentInfoPopupStatSlot/>")->GetComponent<UIEquipmentInfoPopupStatSlot>();
    }

    UIEquipmentInfoPopupStatSlot* slot = nullptr;
};

// Every figure of a stat row is grouped in thousands, as the relics' rows are, and cut to two places.
TEST_F(UIEquipmentInfoPopupStatSlotTest, TheFiguresAreGroupedAndCutToTwoPlaces) {
    struct Case {
        double left;
        double right;
        const char* shownLeft;
        const char* shownRight;
    };
    // The extra digits are cut, not rounded: 1.239 becomes 1.23 where rounding would give 1.24,
    // and 999.999 stays below 1,000. A shorter fraction such as 2.5 gets no padding zero.
    const Case cases[] = {
        {14010, 18700, "14,010", "18,700"},
        {1.239, 2.5, "1.23", "2.5"},
        {1234567.891, 999.999, "1,234,567.89", "999.99"},
    };
    for (const Case& c : cases) {
        slot->SetUI(StatType::ADD_HP, c.left, c.right);
        EXPECT_EQ(WordsOf("StatTextLeft"), c.shownLeft) << c.left;
        EXPECT_EQ(WordsOf("StatTextRight"), c.shownRight) << c.right;
    }

    slot->SetUI(StatType::ADD_HP, 14010.129);
    EXPECT_EQ(WordsOf("StatTextCenter"), "14,010.12");

    // The change is passed in, 18700 - 14010 = 4690, and its text carries no sign.
    slot->SetUI(StatType::ADD_HP, 18700, StatChangeType::INCREASE, 4690);
    EXPECT_EQ(WordsOf("BaseStatText"), "18,700");
    EXPECT_EQ(WordsOf("ChangeStatText"), "4,690");
}

// The showcase's stat rows word their figures the same way.
TEST_F(UIEquipmentInfoPopupStatSlotTest, AShowcaseRowGroupsItsValueAsWell) {
    Node& row = *Show("<UIShowcaseEquipmentInfoPopupSlot/>");
    // The search is kept to this row, as the fixture's own stat slot is set up too.
    row.GetComponent<UIShowcaseEquipmentInfoPopupSlot>()->SetUI(StatType::ADD_HP, 14010.129, false, 0);
    EXPECT_EQ(WordsOf("StatValueText", &row), "14,010.12");
}

}  // namespace
}  // namespace ember
