/*
 * Checks the words and the colour that a relic stat slot shows for a pair of values and for a
 * single one. The fixture shows one slot, and the tests fill it through SetUI and read its texts
 * back.
 */
#include "engine/widgets/Text.h"
#include "screens/relics/UIRelicInfoPanelStatSlot.h"
#include "tables/wording/ColorHelpers.h"
#include "tests/support/Tables.h"
#include "tests/support/UITest.h"

namespace ember {
namespace {

class UIRelicInfoPanelStatSlotTest : public UITest {
protected:
    UIRelicInfoPanelStatSlotTest() {
        LoadShippedTexts();
        slot = Show("<UIRelicInfoPanelStatSlot/>")->GetComponent<UIRelicInfoPanelStatSlot>();
    }

    Color DiffColor() const { return Shown("DiffText").GetComponent<Text>()->GetColor(); }

    UIRelicInfoPanelStatSlot* slot = nullptr;
};

TEST_F(UIRelicInfoPanelStatSlotTest, TheDifferenceIsCutToTwoDecimalsAndColouredByItsSign) {
    struct Case {
        double current;
        double next;
        const char* value;
        const char* diff;
        CustomColorType color;
    };
    // The difference is that of the two cut values: 1.239 is cut to 1.23, and 2.5 - 1.23 gives
    // 1.27, where the uncut pair would give 1.26. For the same reason 2 and 2.004 count as equal.
    const Case cases[] = {
        {1.239, 2.5, "1.23 > 2.5", "▲1.27", CustomColorType::BRIGHT_GREEN},
        {3, 1.5, "3 > 1.5", "▼1.5", CustomColorType::DARK_RED},
        {2, 2.004, "2 > 2", "-", CustomColorType::BRIGHT_GRAY},
        {3560, 3860.5, "3,560 > 3,860.5", "▲300.5", CustomColorType::BRIGHT_GREEN},
        {12500, 1250, "12,500 > 1,250", "▼11,250", CustomColorType::DARK_RED},
    };
    for (const Case& c : cases) {
        slot->SetUI(StatType::ADD_POWER, c.current, c.next);
        EXPECT_EQ(WordsOf("ValueText"), c.value) << c.current;
        EXPECT_EQ(WordsOf("DiffText"), c.diff) << c.current;
        EXPECT_EQ(DiffColor(), CommonUI::GetCustomColor(c.color)) << c.current;
    }
}

TEST_F(UIRelicInfoPanelStatSlotTest, OneValueShowsNoDifference) {
    // Cut, not rounded: rounding would give 12.35.
    slot->SetUI(StatType::ADD_POWER, 12.349);
    EXPECT_EQ(WordsOf("ValueText"), "12.34");
    EXPECT_EQ(WordsOf("DiffText"), "-");
}

}  // namespace
}  // namespace ember
