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
    };
    for (const auto& c : cases) {
        row->SetDemonPowerUI("Strength", c.now, c.next, "{0}%");
        EXPECT_EQ(WordsOf("NameText"), "Strength") << c.now << " " << c.next;
        EXPECT_EQ(WordsOf("ValueText"), c.shown) << c.now << " " << c.next;
    }
}

}  // namespace
}  // namespace ember
