/*
 * Shows shared controls from markup, drives them by taps, held touches or direct calls, and checks
 * both their look and what their listeners heard. The quantity tests share one picker layout whose
 * controller class is chosen by name, and collect each reported quantity in one list. That list is
 * compared in order, so repeated, missing and unwanted reports all fail. Several tests set a value
 * before the first frame, because start-up must not overwrite it.
 */
#include <gmock/gmock.h>

#include "core/options/OptionManager.h"
#include "core/resources/ResourceManager.h"
#include "core/sound/SoundManager.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Text.h"
#include "tests/support/WidgetTest.h"
#include "ui/controls/QuantityController.h"
#include "ui/controls/UIButton.h"
#include "ui/controls/UIShortCutBtnBase.h"
#include "ui/controls/UISliderToggle.h"
#include "ui/controls/UITabButton.h"
#include "ui/controls/UIToggleBtn.h"
#include "ui/red_dots/UIReddot.h"

namespace ember {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using GameControlsTest = WidgetTest;

TEST_F(GameControlsTest, ASharedButtonSoundsAndClicksInEitherLook) {
    Make<ResourceManager>();
    const SoundManager& sounds = *Make<SoundManager>();
    Show(R"(<OkButton name="ok"/>)");
    auto& button = Named<UIButton>("ok");
    int clicks = 0;
    button.TargetButton()->SetOnClick(&button, [&] { ++clicks; });

    // DoClick() only changes the look. The count is 1 after this call and the tap, so the tap
    // alone reached the click handler.
    button.DoClick(false);
    EXPECT_EQ(Named<Image>("ok").GetSprite().Name(), "button_off");
    Tap("ok");
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(std::ranges::any_of(sounds.SoundEffectChannels(), &AudioSource::IsPlaying));

    // Without a name for the off sprite, DoClick(true) leaves the text in the colour it had when
    // off.
    const Color offColor = button.TargetText->GetColor();
    button.TabOffSpriteName.clear();
    button.DoClick(true);
    EXPECT_EQ(button.TargetText->GetColor(), offColor);
}

TEST_F(GameControlsTest, AHeldButtonRepeatsUntilItIsReleasedOrHidden) {
    Show(R"(<OkButton name="ok"/>)");
    auto& button = Named<UIButton>("ok");
    int holds = 0;
    button.OnHolding.Subscribe([&] { ++holds; });
    // The count restarts with each call, so a result covers only the seconds it was given.
    const auto holdsDuring = [&](double seconds) {
        holds = 0;
        StepSeconds(seconds);
        return holds;
    };

    Point(TouchPhase::Began, CenterOf("ok"));
    EXPECT_EQ(holdsDuring(0.35), 3);
    Release();
    EXPECT_EQ(holdsDuring(1), 0);

    Point(TouchPhase::Began, CenterOf("ok"));
    // The touch is never released here. Hiding the button ends the hold, and showing it again does
    // not take the hold up.
    button.SetActive(false);
    button.SetActive(true);
    EXPECT_EQ(holdsDuring(1), 0);

    // With this set, a touch held for a whole second is heard once instead of repeatedly.
    button.HoldingOnce = true;
    Point(TouchPhase::Began, CenterOf("ok"));
    EXPECT_EQ(holdsDuring(1), 1);
}

TEST_F(GameControlsTest, TabsTogglesAndDotsShowTheirState) {
    Show(R"(<Row><Tab name="a"/><Tab name="b"/><ToggleButton name="toggle"/><PageDot name="dot"/></Row>)");
    const std::vector<Ref<UITabButton>> tabs{&Named<UITabButton>("a"), &Named<UITabButton>("b")};
    // The index counts in the order of the vector, so 1 lights "b", and the same call puts "a"
    // out.
    UITabButton::Choose(tabs, 1);
    EXPECT_FALSE(tabs[0]->TabOnObj->ActiveSelf());
    EXPECT_TRUE(tabs[1]->TabOnObj->ActiveSelf());

    std::vector<int> heard;
    Named<UIToggleBtn>("toggle").SetUI(true, [&](bool isOn) { heard.push_back(isOn); });
    Tap("toggle");
    EXPECT_TRUE(Named("ToggleOffObj").ActiveSelf());
    EXPECT_FALSE(Named("ToggleOnObj").ActiveSelf());

    auto& dot = Named<UISliderToggle>("dot");
    // The dot reports its index and not its state, so switching it off and on both give 4.
    dot.SetIndex(4).SetOnChange([&](int index) { heard.push_back(index); }).SetOnClickToggle();
    dot.ChangeWithoutNotify(true).Change(false);
    Tap("dot");
    EXPECT_TRUE(Named("goEnabled").ActiveSelf());
    // The 0 is the toggle tapped from on to off; SetUI() itself reported nothing.
    // ChangeWithoutNotify() is silent too, so the first 4 comes from Change(false) and the second
    // from the tap that lights the dot again.
    EXPECT_THAT(heard, ElementsAre(0, 4, 4));
}

// Switched off, the dot goes at once; switched on again, it comes back at once, as its icon asked.
TEST_F(GameControlsTest, AShortcutsRedDotFollowsTheOptionBothWaysAtOnce) {
    Make<OptionManager>();
    Show(R"(<ShortcutButton name="icon"/>)");
    // Both parts are needed: the node must be visible along with its parents, and the dot itself
    // must be on.
    const auto dotShown = [&] {
        return Named("goRedDot").ActiveInHierarchy() && Named<UIReddot>("goRedDot").IsRedDotOn();
    };
    // The option is off before the icon asks for its dot. The request has to be remembered,
    // because the loop below changes only the option and never asks again.
    OptionManager::SetOption(OptionType::TURN_ON_REDDOT_SYSTEM, 0);
    Named<UIShortCutBtnBase>("icon").SetActiveRedDot(true);
    EXPECT_FALSE(dotShown()) << "switched off when it was asked for";

    for (const bool allowed : {true, false, true}) {
        OptionManager::SetOption(OptionType::TURN_ON_REDDOT_SYSTEM, allowed);
        EXPECT_EQ(dotShown(), allowed);
    }
    Named<UIShortCutBtnBase>("icon").SetActiveRedDot(false);
    EXPECT_FALSE(dotShown());
}

class QuantityControllerTest : public WidgetTest {
protected:
    // The markup creates the component and Named() then looks it up by type, so className must
    // name the same class as Controller.
    template <class Controller>
    Controller& Add(const std::string& className) {
        canvas = Build(R"(<Canvas><QuantityPicker name="picker" class=")" + className + R"("/></Canvas>)");
        auto& picker = Named<Controller>("picker");
        picker.onQuantityChanged.Subscribe([this](int quantity) { heard.push_back(quantity); });
        return picker;
    }

    std::vector<int> heard;
};

TEST_F(QuantityControllerTest, ItsButtonsStayWithinTheBounds) {
    auto& picker = Add<QuantityController>("QuantityController");
    picker.Initialize(1, 3);
    Step();
    Tap("decreaseButton");
    EXPECT_THAT(heard, IsEmpty());

    // Each tap that moves the quantity is heard twice: increase gives 2, 2, maximum 3, 3 and
    // minimum 1, 1. The second increase and maximum come at 3 and add nothing.
    for (const char* button : {"increaseButton", "maxButton", "increaseButton", "maxButton", "minButton"}) {
        Tap(button);
    }
    // At the top the increase and maximum buttons take no tap.
    EXPECT_THAT(heard, ElementsAre(2, 2, 3, 3, 1, 1));

    // A button that could not move the quantity is greyed, and a step past a bound is heard by no one.
    const auto lit = [this](const char* button) { return Named<Button>(button).Interactable(); };
    EXPECT_FALSE(lit("decreaseButton") || lit("minButton"));
    EXPECT_TRUE(lit("increaseButton") && lit("maxButton"));
    heard.clear();
    // A greyed button takes no tap, so the step past the bound is made by a direct call. From 1
    // this is silent, the maximum gives 3, 3, the direct increase at 3 is silent, and the last tap
    // gives 2, 2.
    picker.DecreaseQuantity();
    Tap("maxButton");
    EXPECT_FALSE(lit("increaseButton") || lit("maxButton"));
    picker.IncreaseQuantity();
    Tap("decreaseButton");
    EXPECT_THAT(heard, ElementsAre(3, 3, 2, 2));

    // With equal bounds there is nothing to slide over, so the slider is locked on the one value.
    picker.Initialize(5, 5);
    EXPECT_FALSE(Named<Slider>("quantitySlider").Interactable());
    EXPECT_EQ(picker.GetCurrentQuantity(), 5);
}

TEST_F(QuantityControllerTest, NarrowerBoundsDoNotKeepTheOldChoice) {
    auto& picker = Add<QuantityController>("QuantityController");
    Step();
    // The fraction is cut off and not rounded, so 50.9 gives 50.
    picker.SetToCurrentQuantity(50.9f);
    EXPECT_EQ(picker.GetCurrentQuantity(), 50);

    // The old 50 does not fit into 1 to 10. The picker starts again at the minimum, 1, and not at
    // the nearest bound, 10, and listeners are told.
    picker.Initialize(1, 10);
    EXPECT_EQ(picker.GetCurrentQuantity(), 1);
    EXPECT_EQ(heard.back(), 1);
}

// A typed count past a bound reads as the bound, whether or not the slider had to move to it.
TEST_F(QuantityControllerTest, ACountPastItsBoundsStopsThere) {
    auto& picker = Add<QuantityController>("QuantityController");
    picker.Initialize(10, 60);
    Step();
    // From 10, the 3 is clamped to the value already there, so the slider has nothing to change;
    // from 15 it really moves down.
    for (const int slidFrom : {10, 15}) {
        picker.SetToCurrentQuantity(slidFrom);
        picker.SetToCurrentQuantity(3);
        EXPECT_EQ(picker.GetCurrentQuantity(), 10) << slidFrom;
        EXPECT_EQ(heard.back(), 10) << slidFrom;
    }
    // The step starts from the clamped 10. Had the typed 3 been kept beside the slider, the result
    // would be 4.
    Tap("increaseButton");
    EXPECT_EQ(picker.GetCurrentQuantity(), 11);

    picker.SetToCurrentQuantity(60);
    picker.SetToCurrentQuantity(75.0f);
    EXPECT_EQ(picker.GetCurrentQuantity(), 60);
    EXPECT_EQ(heard.back(), 60);
}

// Less left than the least that may be chosen: the least is the only choice, and the slider stands on it.
TEST_F(QuantityControllerTest, AMaximumUnderTheMinimumLeavesOnlyTheMinimum) {
    auto& picker = Add<QuantityController>("QuantityController");
    Step();
    // The minimum wins over the smaller maximum, so the quantity is 60 although only 30 was given
    // as the maximum, and no button has anywhere to go.
    picker.Initialize(60, 30);
    const auto& slider = Named<Slider>("quantitySlider");
    EXPECT_FALSE(slider.Interactable());
    EXPECT_EQ(slider.Value(), 60);
    EXPECT_EQ(picker.GetCurrentQuantity(), 60);
    for (const char* button : {"decreaseButton", "increaseButton", "minButton", "maxButton"}) {
        EXPECT_FALSE(Named<Button>(button).Interactable()) << button;
    }
}

TEST_F(QuantityControllerTest, AStartPastTheBoundsStartsAtTheBound) {
    auto& picker = Add<DemonDealQuantityController>("DemonDealQuantityController");
    // The picker already stands on 10 when 25 is asked for. The clamped start is no change for the
    // slider, yet the quantity must read 10 and not 25.
    picker.Initialize(1, 10, 10);
    Step();
    picker.Initialize(1, 10, 25);
    EXPECT_EQ(picker.GetCurrentQuantity(), 10);
}

TEST_F(QuantityControllerTest, TheVariantsStartWhereTheyWereTold) {
    // Both quantities are set before the first Step() and must still stand after it.
    auto& kept = Add<BattleFieldQuantityController>("BattleFieldQuantityController");
    kept.SetToCurrentQuantity(7);
    auto& affordable = Add<DemonDealQuantityController>("DemonDealQuantityController");
    affordable.Initialize(1, 50, 20);
    Step();
    EXPECT_EQ(kept.GetCurrentQuantity(), 7);
    EXPECT_EQ(affordable.GetCurrentQuantity(), 20);

    Tap("increaseButton");
    Tap("maxButton");
    // The 7 is from the first picker. On the second, the start at 20 is not heard, the increase
    // gives 21, 21, and the maximum button returns to the affordable 20, not up to the bound of
    // 50.
    EXPECT_THAT(heard, ElementsAre(7, 21, 21, 20, 20));
}

// What the player can afford changes under an open picker: its maximum button greys or lights with it.
TEST_F(QuantityControllerTest, TheMaximumButtonFollowsWhatCanBeAfforded) {
    auto& picker = Add<DemonDealQuantityController>("DemonDealQuantityController");
    picker.Initialize(1, 50, 20);
    Step();
    const auto maxLit = [this] { return Named<Button>("maxButton").Interactable(); };
    // The start equals the affordable 20, so the button has nothing to do although the bound is
    // 50.
    EXPECT_FALSE(maxLit());

    // Raising what can be afforded leaves the quantity at 20 and only lights the button; the tap
    // then moves it to 30.
    picker.SetUseMax(30);
    EXPECT_TRUE(maxLit());
    Tap("maxButton");
    EXPECT_EQ(picker.GetCurrentQuantity(), 30);

    // Beyond the bound it goes to the bound, and greys there.
    picker.SetUseMax(80);
    Tap("maxButton");
    EXPECT_EQ(picker.GetCurrentQuantity(), 50);
    EXPECT_FALSE(maxLit());
}

}  // namespace
}  // namespace ember
