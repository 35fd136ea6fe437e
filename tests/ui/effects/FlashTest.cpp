#include "core/resources/ResourceManager.h"
#include "engine/base/Color.h"
#include "tables/wording/ColorHelpers.h"
#include "tests/support/UITest.h"
#include "ui/effects/UIFxRectangle.h"

namespace ember {
namespace {

constexpr std::string_view FRAME = "UI_Fx_Universal";

class FlashTest : public UITest {
protected:
    static Node& Spot(std::string_view name) { return Shown(name); }
};

/// A flash goes back to the pool after its moment; the pool lends the same effect afterwards to a screen that
/// marks something with it for as long as that shows, and there it stays.
TEST_F(FlashTest, AFlashPassesAndItsEffectLentAgainStays) {
    Show(R"(<Column><Box name="changed" size="200"/><Box name="marked" size="200"/></Column>)");
    Ref<Node> flash;
    CommonUI::FlashRectangeFx(FRAME, Color::White(), Spot("changed"), flash);
    ASSERT_TRUE(flash);
    EXPECT_TRUE(flash->ActiveInHierarchy());
    StepSeconds(2);
    EXPECT_FALSE(flash->ActiveInHierarchy());

    const Ref<Node> mark = CommonUI::AddRectangeFx(FRAME, Color::White(), &Spot("marked"));
    EXPECT_EQ(mark.Get(), flash.Get()) << "the pool lends the effect that the flash handed back";
    StepSeconds(2);
    EXPECT_TRUE(mark->ActiveInHierarchy());
    CommonUI::DropFlashFx(Spot("changed"), flash);
    EXPECT_TRUE(mark->ActiveInHierarchy()) << "a flash dropped late leaves the effect to its new spot";
}

/// A flash hidden with its spot before its moment is up goes back unarmed: lent on, it stays.
TEST_F(FlashTest, AFlashHiddenEarlyIsLentOnWithoutItsTimer) {
    Show(
        R"(<Column><Box name="page"><Box name="changed" size="200"/></Box><Box name="marked" size="200"/></Column>)");
    Ref<Node> flash;
    CommonUI::FlashRectangeFx(FRAME, Color::White(), Spot("changed"), flash);
    Spot("page").SetActive(false);
    Step();
    const Ref<Node> mark = CommonUI::AddRectangeFx(FRAME, Color::White(), &Spot("marked"));
    ASSERT_EQ(mark.Get(), flash.Get());
    StepSeconds(2);
    EXPECT_TRUE(mark->ActiveInHierarchy());
}

/// A second flash of the same spot hands the first back, so that a spot flashed often holds one effect.
TEST_F(FlashTest, ASpotFlashedAgainHoldsOneEffect) {
    Show(R"(<Box name="changed" size="200"/>)");
    Ref<Node> flash;
    CommonUI::FlashRectangeFx(FRAME, Color::White(), Spot("changed"), flash);
    CommonUI::FlashRectangeFx(FRAME, Color::White(), Spot("changed"), flash);
    EXPECT_EQ(Spot("changed").GetComponentsInChildren<UIFxRectangle>(Inactive::INCLUDE).size(), 1U);
    EXPECT_TRUE(flash->ActiveInHierarchy());
}

}  // namespace
}  // namespace ember
