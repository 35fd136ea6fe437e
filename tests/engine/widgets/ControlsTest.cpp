/*
 * Shows widgets from short XML, feeds them taps, drags, keys and text, and checks what they
 * report. Input goes through the pointer helpers of the fixture or is injected directly and then
 * handled in a step. The widgets are found again by the names in the XML, mostly as "it", and a
 * shared counter tells how many clicks got through.
 */
#include <fmt/format.h>

#include <utility>

#include "engine/widgets/Button.h"
#include "engine/widgets/Dropdown.h"
#include "engine/widgets/Layout.h"
#include "engine/widgets/PointerTriggers.h"
#include "engine/widgets/PressableWhileLocked.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/TextInput.h"
#include "engine/widgets/Toggle.h"
#include "tests/support/WidgetTest.h"

namespace ember {

namespace {

// Content of 2500 in a view of 500 leaves 2000 to scroll, and the button fills it, so that a drag
// always begins on the button.
constexpr const char* SCROLLING_BUTTON =
    "<Scroll name='view' height='500'><Button name='it' height='2500'/></Scroll>";

class ControlsTest : public WidgetTest {
protected:
    // Subscribes to the button shown at the moment, so it has to be called again after each Show.
    void CountClicks() {
        Named<Button>("it").clicked.Subscribe([this] { ++clicks; });
    }

    int clicks = 0;
};

TEST_F(ControlsTest, OnlyTheTopmostReachableButtonIsClicked) {
    // Children of the button and a text above it let the tap through. A box above it takes the tap
    // even when its background is fully transparent, unless blocksHits is off. The last button
    // lies outside the mask of its parent and cannot be hit there.
    const std::pair<const char*, int> cases[] = {
        {"<Button name='it'><Image sprite='shape_block'/></Button>", 1},
        {"<Button name='it'><Gauge/></Button>", 1},
        {"<Button name='it'/><Text text='Over'/>", 1},
        {"<Button name='it'/><Box background='#0000'/>", 0},
        {"<Button name='it'/><Box background='dim' alpha='1' blocksHits='false'/>", 1},
        {"<Button name='it' interactable='false'/>", 0},
        {"<Rect size='100'><Mask/><Button name='it' size='50' x='200'/></Rect>", 0},
    };
    for (const auto& [xml, expected] : cases) {
        Show(xml);
        clicks = 0;
        CountClicks();
        Tap("it");
        EXPECT_EQ(clicks, expected) << xml;
    }
}

TEST_F(ControlsTest, TheLockLetsPressesThroughOnlyToAnOutsideServicesWindow) {
    Show("<Stack name='window'><Button name='it'/></Stack>");
    CountClicks();

    Input::Lock();
    Tap("it");
    EXPECT_EQ(clicks, 0);

    // The component sits on the window and not on the button, so it must count for what lies below
    // it as well. The tap before it was swallowed, which leaves one click in the end.
    Named("window").GetNode().AddComponent<PressableWhileLocked>();
    Tap("it");
    Input::Unlock();
    EXPECT_EQ(clicks, 1);
}

TEST_F(ControlsTest, TheLockStopsClicksButNotRawInput) {
    Show("<Button name='it'/>");
    CountClicks();
    Point(TouchPhase::Began, CenterOf("it"));
    // The lock comes between press and release: the button must let go of its pressed state, and
    // the release must not count as a click.
    Input::Lock();
    Release();
    EXPECT_FALSE(Named<Button>("it").IsPressed());

    Input::InjectKey(Input::Key::Back);
    Tap("it");
    // The lock holds back the widgets only; code that asks Input directly still sees the tap and
    // the key.
    EXPECT_TRUE(Input::WasPressed() && Input::WasBackPressed());
    EXPECT_EQ(clicks, 0);

    Input::Unlock();
    Tap("it");
    EXPECT_EQ(clicks, 1);
}

TEST_F(ControlsTest, AHandlerMayDestroyItsButton) {
    Show("<Button name='it'/>");
    Node& node = Named("it").GetNode();
    CountClicks();
    // The node goes at the press, before the release could make a click of it.
    node.AddComponent<PressTrigger>()->pressed.Subscribe([&](const PointerEvent&) { node.Destroy(); });
    Tap("it");
    EXPECT_EQ(clicks, 0);
}

TEST_F(ControlsTest, AReplacedClickRunsOnlyTheLastActionAndAnEmptyOneNone) {
    Show("<Button name='it'/>");
    Button& button = Named<Button>("it");
    int first = 0;
    button.ReplaceOnClick(&button, [&first] { ++first; });
    button.ReplaceOnClick(&button, [this] { ++clicks; });
    Tap("it");
    EXPECT_EQ(first, 0);
    EXPECT_EQ(clicks, 1);

    // An empty action takes the last one away, so the second tap adds nothing.
    button.ReplaceOnClick(&button, {});
    Tap("it");
    EXPECT_EQ(clicks, 1);
}

TEST_F(ControlsTest, ADragScrollsInsteadOfClickingAndCoasts) {
    Show(SCROLLING_BUTTON);
    CountClicks();
    auto& view = Named<ScrollView>("view");
    // The normalized position is 1 at the top and 0 at the bottom, while the content's y grows
    // from 0 on the way down.
    EXPECT_FLOAT_EQ(view.VerticalNormalizedPosition(), 1);
    const int64_t arranged = Layout::ArrangeCount();

    Drag(CenterOf("view"), {0, 200});
    Release();
    const float released = view.ContentPosition().y;
    StepSeconds(5);
    EXPECT_EQ(clicks, 0);
    // The view runs on for more than 100 after the release and has come to rest within the five
    // seconds.
    EXPECT_GT(view.ContentPosition().y, released + 100);
    EXPECT_EQ(view.Velocity(), Vector2::Zero());
    EXPECT_EQ(Layout::ArrangeCount(), arranged) << "scrolling needs no layout";
}

TEST_F(ControlsTest, ScrollingStaysWithinItsEnds) {
    Show(SCROLLING_BUTTON);
    auto& view = Named<ScrollView>("view");
    Drag(CenterOf("view"), {0, -200});
    // While it is held, the content may be pulled past its upper end; after the release it returns
    // to 0.
    EXPECT_LT(view.ContentPosition().y, 0);
    Release();
    StepSeconds(2);
    EXPECT_NEAR(view.ContentPosition().y, 0, 0.1);

    Input::InjectWheel(CenterOf("view"), {0, -100});
    Step();
    // The wheel asks for more than there is and stops at the end, 2500 - 500 = 2000.
    EXPECT_NEAR(view.ContentPosition().y, 2000, 0.1);
    EXPECT_NEAR(view.VerticalNormalizedPosition(), 0, 0.001);
}

TEST_F(ControlsTest, ADragAcrossAnInnerViewGoesToTheOuterOne) {
    Show("<Scroll name='outer'><ScrollRow name='inner'><Box size='3000'/></ScrollRow></Scroll>");
    // The drag goes 10 sideways and 200 along the outer view. Its main direction decides, so the
    // inner row does not move even by the 10.
    Drag(CenterOf("outer"), {10, 200});
    EXPECT_GT(Named<ScrollView>("outer").ContentPosition().y, 100);
    EXPECT_EQ(Named<ScrollView>("inner").ContentPosition().x, 0);
}

// An inner view takes a drag along its own way while it has room for it, and leaves the outer one the rest.
TEST_F(ControlsTest, AnInnerViewOfTheSameWayLeavesTheOuterOneADragThatItHasNoRoomFor) {
    // Content of 100 fits into the inner height of 300 and leaves no room, so the outer view
    // moves. Content of 1000 leaves 700, enough for the whole drag of 200.
    const std::pair<const char*, bool> cases[] = {{"100", false}, {"1000", true}};
    for (const auto& [rows, innerMoves] : cases) {
        SCOPED_TRACE(rows);
        Show(fmt::format(
            "<Scroll name='outer' height='800'><Scroll name='inner' height='300'><Box height='{}'/>"
            "</Scroll><Box height='3000'/></Scroll>",
            rows));
        Drag(CenterOf("inner"), {0, 200});
        Release();
        EXPECT_EQ(Named<ScrollView>("inner").ContentPosition().y > 100, innerMoves);
        EXPECT_EQ(Named<ScrollView>("outer").ContentPosition().y > 100, !innerMoves);
    }
}

TEST_F(ControlsTest, AGroupKeepsOneToggleOn) {
    Show("<Row><ToggleGroup/><Toggle name='a' isOn='true'/><Checkbox name='b'/></Row>");
    Tap("b");
    // The second tap would turn b off, which the group does not allow.
    Tap("b");
    EXPECT_FALSE(Named<Toggle>("a").IsOn());
    EXPECT_TRUE(Named<Toggle>("b").IsOn());
}

TEST_F(ControlsTest, ASliderNotifiesOnlyOfNewValues) {
    Show("<Slider name='it' min='1' max='9' wholeNumbers='true'/>");
    auto& slider = Named<Slider>("it");
    std::vector<float> heard;
    slider.changed.Subscribe([&](float value) { heard.push_back(value); });

    Tap("it");
    slider.SetValue(5.2f);
    slider.SetValueWithoutNotify(100);
    slider.SetMaxValue(3);
    // The tap hits the middle of 1 to 9 and gives 5. Then 5.2 rounds to 5 and is no news, and 100
    // is set in silence. The new maximum pulls the value down to 3, which is heard.
    EXPECT_EQ(heard, (std::vector<float>{5, 3}));
}

TEST_F(ControlsTest, ADropdownOpensOnScreenAndClosesOnAPick) {
    Show("<Dropdown name='it' anchor='bottom' options='A, B, C'/>");
    auto& dropdown = Named<Dropdown>("it");
    Tap("it");
    ASSERT_TRUE(dropdown.List());
    // The control sits at the bottom of the screen, so its list has to open above it.
    EXPECT_GE(dropdown.List()->WorldRect().YMin(), Named("it").WorldRect().YMax() - 0.1f);

    // The middle of a list of three options is the second, B.
    Input::InjectTap(dropdown.List()->WorldRect().Center());
    Step();
    EXPECT_EQ(dropdown.Caption().GetText(), "B");
    EXPECT_FALSE(dropdown.List());
}

TEST_F(ControlsTest, TypingKeepsWholeCharactersWithinTheLimit) {
    Show("<TextField name='it' limit='4'/>");
    auto& input = Named<TextInput>("it");
    Tap("it");
    // The line break and the emoji are not kept, which leaves "a한b". Left steps before the b, and
    // Backspace removes the whole 한 and not one of its bytes.
    Input::InjectText("a한\nb😀");
    Input::InjectKey(Input::Key::Left);
    Input::InjectKey(Input::Key::Backspace);
    Input::Inject({.type = DisplayEvent::Type::TextComposed, .text = "글"});
    Step();
    EXPECT_EQ(input.GetText(), "ab");
    // Text still being composed is shown at the cursor but does not belong to the value yet.
    EXPECT_EQ(input.Label().GetText(), "a글b");

    // A tap outside the field takes the focus away, and the composed text then becomes part of the
    // value.
    Input::InjectTap({1, 1});
    Step();
    EXPECT_FALSE(input.IsFocused());
    EXPECT_EQ(input.GetText(), "a글b");
}

}  // namespace

}  // namespace ember
