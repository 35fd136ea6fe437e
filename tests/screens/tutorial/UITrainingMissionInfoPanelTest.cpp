#include "engine/scene/Node.h"
#include "screens/tutorial/UITrainingMissionInfoPanel.h"
#include "tables/GameVariables.h"
#include "tests/support/Tables.h"
#include "tests/support/UITest.h"

namespace ember {
namespace {

class UITrainingMissionInfoPanelTest : public UITest {
protected:
    UITrainingMissionInfoPanelTest() { LoadShippedTables(); }
};

TEST_F(UITrainingMissionInfoPanelTest, AnOfferedCountIsWrittenAsTheGameWritesCounts) {
    Node* row = Show(R"(<UITrainingMissionInfoPanelCompleteSlot/>)");
    UITrainingMissionInfoPanelCompleteSlot& slot =
        *row->GetComponent<UITrainingMissionInfoPanelCompleteSlot>();
    struct Case {
        Decimal count;
        int upgrade;
        const char* shown;
    };
    const Case cases[] = {
        {Decimal(9000), 0, "Blue Gem × 9,000"},
        {Decimal(100000), 0, "Blue Gem × 100A"},
        {Decimal(100000), 2, "+2 Blue Gem × 100A"},
    };
    for (const Case& c : cases) {
        slot.SetUI(GameVariables::BlueGemItemId, c.count, c.upgrade);
        EXPECT_EQ(WordsOf("ItemNameText", row), c.shown);
    }
}

}  // namespace
}  // namespace ember
