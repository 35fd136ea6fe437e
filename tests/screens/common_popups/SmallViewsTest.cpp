/*
 * Checks two small views, each built from markup: a check button that keeps a single callback, and
 * a component that tints an image by its state.
 */
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "screens/common_popups/SmallViews.h"
#include "tests/support/UITest.h"

namespace ember {
namespace {

class SmallViewsTest : public UITest {};

TEST_F(SmallViewsTest, TheCheckBoxOfARaidDoesOnlyWhatWasGivenLast) {
    Node* row = Show("<UIBossRaidAutoClearAllPopupSlot/>");
    auto& slot = *Ref(row->GetComponent<UIBossRaidAutoClearAllPopupSlot>());
    int first = 0;
    int second = 0;
    // Chained calls replace the callback instead of adding one, so a reused row does not fire for
    // its former owner.
    slot.SetOnClickCheck([&first] { ++first; }).SetOnClickCheck([&second] { ++second; });
    Tap("_buttonCheck");
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);

    // An empty callback is allowed and makes the tap do nothing.
    slot.SetOnClickCheck({});
    Tap("_buttonCheck");
    EXPECT_EQ(second, 1);
}

TEST_F(SmallViewsTest, AnOnOffButtonTakesTheColourOfItsState) {
    Node* arrow = Show(
        R"(<Image sprite="glyph_left"><ButtonOnOffColor image="." onColor="#ffffff" offColor="#000000"/></Image>)");
    ButtonOnOffColor& look = *Ref(arrow->GetComponent<ButtonOnOffColor>());
    Image& image = *Ref(arrow->GetComponent<Image>());
    // Off comes first, as white could also be the image's untouched colour.
    look.SetOnOff(false);
    EXPECT_EQ(image.GetColor(), Color::Black());
    look.SetOnOff(true);
    EXPECT_EQ(image.GetColor(), Color::White());
}

}  // namespace
}  // namespace ember
