#include <gtest/gtest.h>

#include <string>

#include "screens/appearance/UIChangeAppearancePopup.h"
#include "tests/support/UITest.h"

namespace ember {
namespace {

class ViewSoulEffectSlotTest : public UITest {
protected:
    ViewSoulEffectSlotTest() {
        Show(R"(<Column><ViewSoulEffectSlot name="row"/></Column>)");
        row = Shown("row").GetComponent<ViewSoulEffectSlot>();
    }

    ViewSoulEffectSlot* row = nullptr;
};

TEST_F(ViewSoulEffectSlotTest, AChangeIsMarkedOnlyWhereThereIsOne) {
    const struct {
        float now;
        float next;
        std::string shown;
    } cases[] = {
        {10, 12, "10% > 12% (▲2%)"},
        {12, 10, "12% > 10% (▼2%)"},
        {12, 12, "12% > 12%"},
        {0, 0, ""},
        {3560, 3860, "3,560% > 3,860% (▲300%)"},
        {1500, 1500, "1,500% > 1,500%"},
    };
    for (const auto& c : cases) {
        row->SetDemonPowerUI("Strength", c.now, c.next, "{0}%");
        EXPECT_EQ(WordsOf("NameText"), "Strength") << c.now << " " << c.next;
        EXPECT_EQ(WordsOf("ValueText"), c.shown) << c.now << " " << c.next;
    }
    row->SetUI("Strength", 3560, 3860, "{0}%");
    EXPECT_EQ(WordsOf("ValueText"), "3,560% > 3,860%");
    row->SetUI("Strength", 3560, "{0}%");
    EXPECT_EQ(WordsOf("ValueText"), "3,560%");
}

}  // namespace
}  // namespace ember
