/*
 * Drives the SDK's widgets through markup, simulated touches and stepped time, then reads back
 * scale, visibility, rectangles and events. The button tests cover a tap, a press that strays and
 * a hold that repeats. The layout tests compare canvas and safe-area rectangles with computed
 * values, and the loading tests look for callers that would wait forever. The last test is a plain
 * table of number texts that needs no fixture.
 */
#include <gmock/gmock.h>

#include "engine/graphics/Screen.h"
#include "engine/widgets/SafeArea.h"
#include "sdk/ui/AlphaNumber.h"
#include "sdk/ui/CanvasVantelLoading.h"
#include "sdk/ui/Loading.h"
#include "sdk/ui/VantelButton.h"
#include "tests/support/WidgetTest.h"

namespace ember::vantel {
namespace {

using testing::ElementsAre;

class VantelButtonTest : public WidgetTest {
protected:
    VantelButtonTest() {
        Show(R"(<OkButton name="button" class="VantelButton" width="1000"/>)");
        button = &Named<VantelButton>("button");
        button->AddOnClick(button.Get(), [this] { ++clicks; });
    }

    float Scale() const { return button->GetNode().LocalScale().x; }

    Ref<VantelButton> button;
    int clicks = 0;
};

TEST_F(VantelButtonTest, ATapShrinksSpringsBackAndClicksOnce) {
    std::string heard;
    VantelButton::OnClickAnyButton().Subscribe([&] { heard += "any "; });
    button->SetOnClickOnceAction([&] { heard += "once "; });
    button->onTouch.Subscribe([&](Vector2) { heard += "touch "; });

    Point(TouchPhase::Began, CenterOf("button"));
    StepSeconds(1);
    // The scale holds at 0.95 while pressed, overshoots to 1.05 on release and settles at 1.
    EXPECT_EQ(Scale(), 0.95f);
    Release();
    EXPECT_TRUE(StepUntil([&] { return Scale() == 1.05f; }, 1));
    StepSeconds(0.5);
    EXPECT_EQ(Scale(), 1);

    Tap("button");
    EXPECT_EQ(clicks, 2);
    // The order within a tap is fixed: the shared event, then the one-time action, then the touch
    // event. The second tap lacks "once" because that action was used up.
    EXPECT_EQ(heard, "any once touch any touch ");
}

TEST_F(VantelButtonTest, APressThatStraysEndsWithoutAClick) {
    Drag(CenterOf("button"), {330, 0});
    // The pointer is still down here: the press has already ended and the scale is back to 1
    // before Release.
    StepSeconds(0.5);
    EXPECT_EQ(Scale(), 1);
    Release();
    EXPECT_EQ(clicks, 0);
}

TEST_F(VantelButtonTest, AHoldClicksEverFasterUntilTheButtonIsHidden) {
    button->isRepeatInvokeOnDown = true;
    Point(TouchPhase::Began, CenterOf("button"));
    const auto clicksIn = [&](int frames, double frameSeconds) {
        // Resetting the counter makes each result cover its own frames alone.
        clicks = 0;
        for (int frame = 0; frame < frames; ++frame) {
            StepFrameOf(frameSeconds);
        }
        return clicks;
    };
    EXPECT_EQ(clicksIn(41, 0.01), 0);
    // After 0.41 silent seconds the first click falls on the next frame, then six more follow
    // eight frames apart: seven in 49 frames.
    EXPECT_EQ(clicksIn(1 + 6 * 8, 0.01), 7);
    // The pace is now one round per two frames. Five rounds give six clicks, as the fifth counts
    // double; the next two frames bring three and four.
    EXPECT_EQ(clicksIn(5 * 2, 0.01), 4 + 2);
    EXPECT_EQ(clicksIn(2, 0.01), 3 + 4);
    clicksIn(200, 0.01);
    // Growing by one a frame would be past 200 by now, so 100 clicks a frame is where the growth
    // stops.
    EXPECT_EQ(clicksIn(1, 0.01), 100);

    button->AddOnClick(button.Get(), [this] { button->SetVisible(false); });
    // The handler hides the button during the first click, and the rest of that frame's clicks
    // must not follow.
    EXPECT_EQ(clicksIn(10, 0.01), 1);
    EXPECT_EQ(Scale(), 1);
}

using SdkWidgetsTest = WidgetTest;

TEST_F(SdkWidgetsTest, AToggleShowsOneOfItsNodes) {
    Show(R"(<Button name="toggle" class="VantelToggle" click="Toggle" size="100">
              <Rect name="on"/><Rect name="off"/>
            </Button>)");
    EXPECT_FALSE(Named("on").ActiveSelf());
    Tap("toggle");
    EXPECT_TRUE(Named("on").ActiveSelf());
    EXPECT_FALSE(Named("off").ActiveSelf());
}

TEST_F(SdkWidgetsTest, TheScalerFollowsTheShapeOfTheScreen) {
    // The canvas covers at least 1080x1920 in portrait or 1920x1080 in landscape and grows along
    // the spare axis. For 540x1200 the width fixes a factor of 2, giving 2400 high; for 800x400
    // the height fixes 2.7, giving 2160 wide.
    const std::pair<Vector2, Vector2> canvasOfScreen[] = {
        {{540, 1200}, {1080, 2400}}, {{500, 500}, {1920, 1920}}, {{800, 400}, {2160, 1080}}};

    for (const auto& [screen, size] : canvasOfScreen) {
        Screen::SetOffscreenSize(ToInt(screen.x), ToInt(screen.y));
        Show(R"(<VantelCanvasScaler/><Rect name="all"/>)");
        EXPECT_NEAR(Distance(Named("all").Size(), size), 0, 0.1) << screen.x;
        EXPECT_NEAR(Distance(Named("all").WorldRect().Max(), Screen::CanvasSize()), 0, 0.1) << screen.x;
    }
}

TEST_F(SdkWidgetsTest, ASafeAreaInsetsTheEdgesThatItIsTold) {
    SafeArea::SetMinimumInsets({.top = 50, .bottom = 25});
    Show(R"(<Rect name="all" class="SafeArea"/><Rect name="low"><SafeArea top="false"/></Rect>)");
    // The insets count double in canvas units: 50 and 25 become 100 and 50. That leaves 1920 - 150
    // = 1770, starting 50 above the bottom; without the top inset, 1870 remain.
    EXPECT_EQ(Named("all").WorldRect(), (Rect{0, 50, 1080, 1770}));
    EXPECT_EQ(Named<SafeArea>("all").FixedArea(), 150);
    EXPECT_EQ(Named("low").WorldRect(), (Rect{0, 50, 1080, 1870}));
}

class LoadingTest : public WidgetTest {
protected:
    LoadingTest() {
        Loading::OnLoadingStart().Subscribe([this](LoadingType) { heard.emplace_back("start"); });
        Loading::OnLoadingEnd().Subscribe([this](LoadingType) { heard.emplace_back("end"); });
    }

    static constexpr LoadingType BLACK = LoadingType::SolidBlack;

    std::vector<std::string> heard;
};

TEST_F(LoadingTest, EveryKindBlocksThePointerFromItsStartToItsEnd) {
    for (const LoadingType type : EnumValues<LoadingType>()) {
        Await(Loading::StartAnimationAsync(type), 1);
        // Starting a kind that is already showing completes at once and raises no second start
        // event.
        EXPECT_TRUE(Loading::StartAnimationAsync(type).IsDone());
        EXPECT_FALSE(Input::HitsAt({10, 10}).empty());

        Await(Loading::EndAnimationAsync(type), 1);
        EXPECT_FALSE(Loading::IsLoading(type));
        EXPECT_TRUE(Input::HitsAt({10, 10}).empty());
        // The exchange empties the list, so the next kind is checked for its own pair of events.
        EXPECT_THAT(std::exchange(heard, {}), ElementsAre("start", "end"));
    }
}

TEST_F(LoadingTest, NoOrderOfCallsLeavesACallerWaiting) {
    Await(Loading::EndAnimationAsync(BLACK), 1);

    const Task<> opening = Loading::StartAnimationAsync(BLACK);
    // Ending during the opening must release both waiters, the one on the end and the one on the
    // start.
    Await(Loading::EndAnimationAsync(BLACK), 1);
    Await(opening, 1);
    Await(Loading::EndAnimationAsync(BLACK), 1);

    Await(Loading::StartAnimationAsync(BLACK), 1);
    const Task<> closing = Loading::EndAnimationAsync(BLACK);
    // The canvas vanishes in the middle of closing; the waiter still has to finish, and the next
    // start has to build a new canvas.
    Node::FindComponent<CanvasVantelLoading>()->GetNode().Destroy();
    Await(closing, 1);
    Await(Loading::StartAnimationAsync(BLACK), 1);
    EXPECT_NE(Node::FindComponent<CanvasVantelLoading>(), nullptr);
}

TEST_F(LoadingTest, ABrokenTemplateFailsTheStart) {
    Templates::Define("CanvasVantelLoading_SolidBlack", "<");
    EXPECT_THROW(Await(Loading::StartAnimationAsync(BLACK)), Error);
    ExpectError("CanvasVantelLoading_SolidBlack");
    // A start that failed still leaves its kind marked as loading.
    EXPECT_TRUE(Loading::IsLoading(BLACK));
}

TEST(AlphaNumberTest, AmountsHaveThreeDigitsAndAUnit) {
    // Amounts below 1000, negative ones included, get one rounded decimal and no unit. Larger ones
    // are rounded to a whole number and then cut to three digits, so 999,999 gives 999A but
    // 1,999,999.6 gives 2.00B. Units count powers of 1000 like spreadsheet columns: the 26th is Z,
    // the 27th AA, the 53rd BA.
    const std::pair<double, std::string> cases[] = {
        {0, "0.0"},        {999.96, "1000.0"}, {-5000, "-5000.0"},     {1000, "1.00A"},    {12'345, "12.3A"},
        {999'999, "999A"}, {1e21, "1.00G"},    {1'999'999.6, "2.00B"}, {1e23, "100G"},     {1e78, "1.00Z"},
        {1e81, "1.00AA"},  {1e159, "1.00BA"},  {1e236, "100BZ"},       {1.5e308, "150CX"},
    };
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(AlphaNumber::ToNumberString(value), text);
    }
}

}  // namespace
}  // namespace ember::vantel
