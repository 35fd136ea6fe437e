#include <fmt/format.h>

#include <cmath>
#include <string>
#include <string_view>

#include "core/options/OptionManager.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Layout.h"
#include "engine/widgets/RectTransform.h"
#include "screens/hud/UISideButtonColumns.h"
#include "tests/support/UITest.h"
#include "ui/controls/UIShortCutBtnBase.h"
#include "ui/red_dots/UIReddot.h"
#include "ui/red_dots/UIReddotManager.h"

namespace ember {
namespace {

/// Enough for the red dots to be gone through twice.
constexpr int SETTLING_FRAMES = 10;

class UISideButtonColumnsTest : public UITest {
protected:
    /// Three buttons and an empty group in a room of the given height.
    void ShowRoom(float height) {
        Show(fmt::format(R"(
            <Column name="room" anchor="top-left" size="600 {}">
              <Rect name="buttons" class="UISideButtonColumns" Room="room" gap="10" width="fit" height="fit">
                <Box name="first" size="100 100"/>
                <Column name="emptyGroup" width="fit"/>
                <Box name="second" size="100 100"/>
                <Box name="third" size="100 100"/>
              </Rect>
            </Column>)",
                         height));
        Step();
        Step();
    }

    /// A row whose columns, at most `maxColumns` of them, fold the buttons past them into a drawer that the
    /// toggle among the buttons opens; `attributes` go on the columns and `after` stands after the drawer.
    struct FoldingRow {
        int height = 100;
        int maxColumns = 3;
        std::string_view attributes;
        std::string_view buttons;
        std::string_view after;
    };

    void ShowFoldingRow(const FoldingRow& row) {
        Show(fmt::format(R"(
            <Row name="room" anchor="top-left" size="1000 {}">
              <Rect name="buttons" class="UISideButtonColumns" Room="room" gap="10" width="fit" height="fit"
                    maxColumns="{}" Drawer="drawer" Toggle="toggle" {}>
                {}
              </Rect>
              <Rect name="drawer" class="UISideButtonColumns" Room="room" gap="10" width="fit" height="fit"
                    active="false"/>
              {}
            </Row>)",
                         row.height, row.maxColumns, row.attributes, row.buttons, row.after));
        Step();
        Step();
    }

    /// Nine buttons b0..b8 in columns of at most three that stand above a movable floor and fold the rest
    /// into a drawer; with a cover, an inactive one over the whole area.
    void ShowNineButtonsOverAFloor(bool withCover) {
        std::string buttons;
        for (int index = 0; index < 9; ++index) {
            buttons += fmt::format(R"(<Box name="b{}" size="100 100"/>)", index);
        }
        Show(fmt::format(R"(
            <Box name="area" anchor="top-left" size="1000 450">
              <Rect name="floor" anchor="bottom-edge" y="0" height="0"/>
              <Row name="room" width="fill" height="fill" align="start">
                <Rect name="buttons" class="UISideButtonColumns" Room="room" Floor="floor" gap="10" width="fit"
                      height="fit" maxColumns="3" Drawer="drawer" Toggle="toggle" {}>
                  {}
                  <Button name="toggle" size="100 100" active="false"/>
                </Rect>
                <Rect name="drawer" class="UISideButtonColumns" Room="room" gap="10" width="fit" height="fit"
                      active="false"/>
              </Row>
              {}
            </Box>)",
                         withCover ? R"(Cover="cover")" : "", buttons,
                         withCover ? R"(<Rect name="cover" anchor="fill" active="false"/>)" : ""));
    }

    /// Sets the floor's height and lets the columns settle.
    void MoveFloor(float height) {
        Shown("floor").GetComponent<RectTransform>()->SetAnchoredPosition({0, height});
        for (int frame = 0; frame < 3; ++frame) {
            Step();
        }
    }

    static Rect PlaceOf(std::string_view name) {
        return Shown(name).GetComponent<RectTransform>()->WorldRect();
    }
};

TEST_F(UISideButtonColumnsTest, ButtonsGoDownOneColumnWhenThereIsRoom) {
    ShowRoom(400);
    EXPECT_FLOAT_EQ(PlaceOf("first").x, PlaceOf("third").x);
    EXPECT_FLOAT_EQ(PlaceOf("first").y - PlaceOf("second").y, 110);
    EXPECT_FLOAT_EQ(PlaceOf("second").y - PlaceOf("third").y, 110);
}

TEST_F(UISideButtonColumnsTest, ButtonsMoveIntoAFurtherColumnWhereTheRoomEnds) {
    ShowRoom(230);
    EXPECT_FLOAT_EQ(PlaceOf("first").x, PlaceOf("second").x);
    EXPECT_FLOAT_EQ(PlaceOf("third").x - PlaceOf("first").x, 110);
    EXPECT_FLOAT_EQ(PlaceOf("third").y, PlaceOf("first").y);
    EXPECT_FLOAT_EQ(Shown("buttons").GetComponent<RectTransform>()->Width(), 210);
}

TEST_F(UISideButtonColumnsTest, ARoomLowerThanOneButtonLinesThemUp) {
    ShowRoom(50);
    EXPECT_FLOAT_EQ(PlaceOf("second").x - PlaceOf("first").x, 110);
    EXPECT_FLOAT_EQ(PlaceOf("third").x - PlaceOf("second").x, 110);
    EXPECT_FLOAT_EQ(PlaceOf("third").y, PlaceOf("first").y);
}

TEST_F(UISideButtonColumnsTest, AGroupAmongTheButtonsFlowsByTheSameRoom) {
    Show(R"(
        <Column name="room" anchor="top-left" size="600 150">
          <Rect name="buttons" class="UISideButtonColumns" Room="room" gap="10" width="fit" height="fit">
            <Box name="first" size="100 100"/>
            <Rect name="offers" class="UISideButtonColumns" gap="10" width="fit" height="fit">
              <Box name="firstOffer" size="100 100"/>
              <Box name="secondOffer" size="100 100"/>
            </Rect>
          </Rect>
        </Column>)");
    Step();
    Step();
    const Rect room = PlaceOf("room");
    for (const std::string_view button : {"first", "firstOffer", "secondOffer"}) {
        EXPECT_GE(PlaceOf(button).YMin(), room.YMin()) << button;
    }
    EXPECT_FLOAT_EQ(PlaceOf("firstOffer").y, PlaceOf("secondOffer").y);
    EXPECT_FLOAT_EQ(PlaceOf("secondOffer").x - PlaceOf("firstOffer").x, 110);
}

TEST_F(UISideButtonColumnsTest, ButtonsPastTheMostColumnsFoldIntoADrawerThatTheToggleOpens) {
    ShowFoldingRow({.attributes = R"(Covered="banner")",
                    .buttons = R"(
        <Box name="b0" size="100 100"/>
        <Box name="b1" size="100 100"/>
        <Box name="hidden" size="100 100" active="false"/>
        <Box name="b2" size="100 100"/>
        <Box name="b3" size="100 100"/>
        <Button name="toggle" size="100 100" active="false"/>)",
                    .after = R"(<Box name="banner" size="100 100"/>)"});
    const auto node = [](std::string_view name) -> Node& { return *Shown("room").FindDescendant(name); };
    Node& drawer = node("drawer");
    EXPECT_FLOAT_EQ(Shown("buttons").GetComponent<RectTransform>()->Width(), 320);
    EXPECT_FLOAT_EQ(PlaceOf("toggle").x - PlaceOf("b1").x, 110);
    EXPECT_EQ(node("b2").Parent(), &drawer);
    EXPECT_EQ(node("b3").Parent(), &drawer);
    EXPECT_EQ(node("b3").SiblingIndex(), 1);
    EXPECT_FALSE(drawer.ActiveSelf());

    Shown("toggle").GetComponent<Button>()->clicked.Emit();
    Step();
    EXPECT_TRUE(drawer.ActiveInHierarchy());
    EXPECT_FALSE(node("banner").ActiveSelf()) << "the open drawer takes its room";

    // A kept button that hides leaves its place empty, so that the next stays under the player's finger.
    const float b1 = PlaceOf("b1").x;
    node("b0").SetActive(false);
    Step();
    Step();
    EXPECT_FLOAT_EQ(PlaceOf("b1").x, b1);
    EXPECT_EQ(node("b2").Parent(), &drawer);
    EXPECT_TRUE(node("toggle").ActiveSelf());

    // A new room lays them out afresh: the first folded one comes back, and with room for all the toggle goes
    // and takes the drawer with it.
    Shown("room").GetComponent<RectTransform>()->SetHeight(101);
    Step();
    Step();
    EXPECT_EQ(node("b2").Parent(), &Shown("buttons"));
    EXPECT_FALSE(node("toggle").ActiveSelf());
    EXPECT_FALSE(drawer.ActiveSelf());
    EXPECT_TRUE(node("banner").ActiveSelf());
    EXPECT_LT(PlaceOf("b1").x, PlaceOf("b2").x);
    EXPECT_LT(PlaceOf("b2").x, PlaceOf("b3").x);
}

TEST_F(UISideButtonColumnsTest, AClosedDrawersToggleCarriesTheRedDotOfAFoldedButton) {
    ShowFoldingRow({.height = 150, .maxColumns = 2, .buttons = R"(
        <ShortcutButton name="kept" icon="glyph_plus"/>
        <ShortcutButton name="foldedFirst" icon="glyph_plus"/>
        <ShortcutButton name="folded" icon="glyph_plus"/>
        <ShortcutButton name="toggle" icon="glyph_plus" active="false"/>)"});
    const auto button = [](std::string_view name) -> UIShortCutBtnBase& {
        return *Shown("room").FindDescendant(name)->GetComponent<UIShortCutBtnBase>();
    };
    const auto isToggleLit = [] {
        return Shown("room").FindDescendant("toggle")->FindDescendant("goRedDot")->ActiveSelf();
    };
    ASSERT_EQ(Shown("room").FindDescendant("folded")->Parent(), Shown("room").FindDescendant("drawer"));
    EXPECT_FALSE(isToggleLit());

    button("folded").SetActiveRedDot(true);
    Step();
    EXPECT_TRUE(isToggleLit()) << "the folded button's dot is out of sight";
    Shown("room").FindDescendant("buttons")->GetComponent<UISideButtonColumns>()->ToggleDrawer();
    Step();
    EXPECT_FALSE(isToggleLit()) << "the open drawer shows the dot itself";
    Shown("room").FindDescendant("buttons")->GetComponent<UISideButtonColumns>()->ToggleDrawer();
    button("kept").SetActiveRedDot(true);
    button("folded").SetActiveRedDot(false);
    Step();
    EXPECT_FALSE(isToggleLit()) << "a kept button shows its own";
}

// Red dots switched off, a look in the drawer, and switched on again: the folded button still has its dot.
TEST_F(UISideButtonColumnsTest, TheTogglesRedDotComesBackWithTheRedDotSwitch) {
    ShowFoldingRow({.height = 150, .maxColumns = 2, .buttons = R"(
        <ShortcutButton name="kept" icon="glyph_plus"/>
        <ShortcutButton name="foldedFirst" icon="glyph_plus"/>
        <ShortcutButton name="folded" icon="glyph_plus"/>
        <ShortcutButton name="toggle" icon="glyph_plus" active="false"/>)"});
    auto* columns = Shown("buttons").GetComponent<UISideButtonColumns>();
    const Node* foldedNode = Shown("room").FindDescendant("folded");
    ASSERT_NE(columns, nullptr);
    ASSERT_NE(foldedNode, nullptr);
    auto* folded = foldedNode->GetComponent<UIShortCutBtnBase>();
    ASSERT_NE(folded, nullptr);
    folded->SetActiveRedDot(true);
    Step();
    const Node* toggleDot = Shown("toggle").FindDescendant("goRedDot");
    ASSERT_NE(toggleDot, nullptr);
    ASSERT_NE(toggleDot->GetComponent<UIReddot>(), nullptr);
    const auto isToggleLit = [toggleDot] {
        return toggleDot->ActiveSelf() && toggleDot->GetComponent<UIReddot>()->IsRedDotOn();
    };
    ASSERT_TRUE(isToggleLit());

    OptionManager::SetOption(OptionType::TURN_ON_REDDOT_SYSTEM, 0);
    columns->ToggleDrawer();
    Step();
    columns->ToggleDrawer();
    Step();
    OptionManager::SetOption(OptionType::TURN_ON_REDDOT_SYSTEM, 1);
    Step();
    EXPECT_TRUE(isToggleLit());
}

// A folded button's dot of a type is out of sight, yet the toggle shows it as its rule goes, and a button
// that the game hides no longer has its rule asked.
TEST_F(UISideButtonColumnsTest, TheTogglesRedDotFollowsTheRuleOfAFoldedDot) {
    struct Rule : Object {
        bool Holds() {
            ++calls;
            return holds;
        }
        bool holds = false;
        int calls = 0;
    } rule;
    UIReddotManager::AddCondition(ReddotType::NEW_ORB, &rule, &Rule::Holds);
    ShowFoldingRow({.height = 150, .maxColumns = 2, .buttons = R"(
        <ShortcutButton name="kept" icon="glyph_plus"/>
        <ShortcutButton name="foldedFirst" icon="glyph_plus"/>
        <ShortcutButton name="folded" icon="glyph_plus">
          <RedDot type="NEW_ORB" anchor="top-right"/>
        </ShortcutButton>
        <ShortcutButton name="toggle" icon="glyph_plus" active="false"/>)"});
    Node* folded = Shown("room").FindDescendant("folded");
    ASSERT_NE(folded, nullptr);
    ASSERT_EQ(folded->Parent(), Shown("room").FindDescendant("drawer"));
    const Node* toggleDot = Shown("toggle").FindDescendant("goRedDot");
    ASSERT_NE(toggleDot, nullptr);
    const auto toggleSettlesLit = [this, toggleDot] {
        Step(SETTLING_FRAMES);
        return toggleDot->ActiveSelf();
    };
    EXPECT_FALSE(toggleSettlesLit());

    rule.holds = true;
    EXPECT_TRUE(toggleSettlesLit());
    rule.holds = false;
    EXPECT_FALSE(toggleSettlesLit());

    folded->SetActive(false);
    Step(SETTLING_FRAMES);
    rule.calls = 0;
    Step(SETTLING_FRAMES);
    EXPECT_EQ(rule.calls, 0);
}

TEST_F(UISideButtonColumnsTest, AButtonThatComesTakesTheEndAndWhereAllFitNeedsNoToggle) {
    ShowFoldingRow({.buttons = R"(
        <Box name="b0" size="100 100"/>
        <Box name="late" size="100 100" active="false"/>
        <Box name="b1" size="100 100"/>
        <Button name="toggle" size="100 100" active="false"/>)"});
    const auto node = [](std::string_view name) -> Node& { return *Shown("room").FindDescendant(name); };
    const float b1 = PlaceOf("b1").x;
    node("late").SetActive(true);
    Step();
    Step();
    EXPECT_EQ(node("late").Parent(), &Shown("buttons"));
    EXPECT_FALSE(node("toggle").ActiveSelf());
    EXPECT_FLOAT_EQ(PlaceOf("b1").x, b1);
    EXPECT_GT(PlaceOf("late").x, b1);
}

TEST_F(UISideButtonColumnsTest, APinnedButtonStaysInTheColumnsAndTheOthersFoldAroundIt) {
    ShowFoldingRow({.attributes = R"(Pinned="map")", .buttons = R"(
        <Box name="b0" size="100 100"/>
        <Box name="b1" size="100 100"/>
        <Box name="b2" size="100 100"/>
        <Box name="map" size="100 100"/>
        <Button name="toggle" size="100 100" active="false"/>)"});
    const auto node = [](std::string_view name) -> Node& { return *Shown("room").FindDescendant(name); };
    EXPECT_EQ(node("map").Parent(), &Shown("buttons"));
    EXPECT_EQ(node("b1").Parent(), &node("drawer"));
    EXPECT_EQ(node("b2").Parent(), &node("drawer"));
    EXPECT_FLOAT_EQ(PlaceOf("map").x - PlaceOf("b0").x, 110);
    EXPECT_FLOAT_EQ(PlaceOf("toggle").x - PlaceOf("map").x, 110);
}

// The stage buttons: the challenge's box empties in a boss fight, where surrender and the wide repeat-play
// block come. Whichever the fight shows, each stands in its own place in their order from the start, at the
// edge where the column stands; a hidden one's place is kept empty at the size that it would show at, also
// while the room changes in the middle of a fight as the HUD above them does. So the challenge never comes
// back below the speed, nor the speed where the surrender stood.
TEST_F(UISideButtonColumnsTest, AGroupThatHoldsPlacesGivesEachButtonItsOwnPlaceInTheirOrder) {
    Show(R"(
        <Column name="room" anchor="top-left" size="600 800" align="end">
          <Rect name="buttons" class="UISideButtonColumns" Room="room" gap="10" width="fit" height="fit"
                holdsPlaces="true">
            <Box name="challengeBox" alignSelf="end"><Box name="challenge" size="100 100"/></Box>
            <Box name="autoPlay" size="200 100" alignSelf="end" active="false"/>
            <Box name="surrender" size="100 100" alignSelf="end" active="false"/>
            <Box name="speed" size="100 100" alignSelf="end"/>
          </Rect>
        </Column>)");
    Step();
    Step();
    const auto node = [](std::string_view name) -> Node& { return *Shown("room").FindDescendant(name); };
    // Below the room's top, which moves as the room changes its height.
    const auto depth = [](std::string_view name) { return PlaceOf("room").YMax() - PlaceOf(name).YMax(); };
    // All go while the next stage is prepared, and come back as its fight begins.
    const auto fight = [&](bool isBoss) {
        for (const char* name : {"challenge", "autoPlay", "surrender", "speed"}) {
            node(name).SetActive(false);
        }
        Step();
        node("challenge").SetActive(!isBoss);
        node("autoPlay").SetActive(isBoss);
        node("surrender").SetActive(isBoss);
        node("speed").SetActive(true);
        Step();
        Step();
    };
    const float right = PlaceOf("speed").XMax();
    EXPECT_FLOAT_EQ(depth("challenge"), 0);
    EXPECT_FLOAT_EQ(depth("speed"), 330) << "below the places of the auto play and the surrender";

    for (const float height : {800.f, 700.f, 800.f}) {
        SCOPED_TRACE(height);
        fight(true);
        RectTransform::Of(Shown("room")).SetHeight(height);
        Step();
        Step();
        EXPECT_FLOAT_EQ(depth("autoPlay"), 110);
        EXPECT_FLOAT_EQ(depth("surrender"), 220);
        EXPECT_FLOAT_EQ(depth("speed"), 330);
        EXPECT_FLOAT_EQ(PlaceOf("speed").XMax(), right);
        fight(false);
        EXPECT_FLOAT_EQ(depth("challenge"), 0);
        EXPECT_FLOAT_EQ(depth("speed"), 330);
    }
}

// The first column stands at the edge beside the fighters; the others would stand over them.
TEST_F(UISideButtonColumnsTest, TheColumnsAfterTheFirstEndAboveTheFloorAndWhatFindsNoRoomThereFolds) {
    ShowNineButtonsOverAFloor(false);
    const auto node = [](std::string_view name) -> Node& { return *Shown("area").FindDescendant(name); };
    const auto columnOf = [](std::string_view name) {
        return static_cast<int>(std::lround((PlaceOf(name).x - PlaceOf("b0").x) / 110));
    };

    // On the floor, two columns of four and the last button in a third.
    MoveFloor(0);
    EXPECT_EQ(columnOf("b4"), 1);
    EXPECT_EQ(columnOf("b7"), 1);
    EXPECT_EQ(columnOf("b8"), 2);
    EXPECT_FALSE(node("toggle").ActiveSelf());

    // Room for two buttons above it: the first column keeps its four, the rest fill two short ones, and what
    // would take a fourth folds.
    MoveFloor(230);
    EXPECT_EQ(columnOf("b3"), 0);
    EXPECT_EQ(columnOf("b5"), 1);
    EXPECT_EQ(columnOf("b6"), 2);
    EXPECT_EQ(columnOf("toggle"), 2);
    EXPECT_EQ(node("b7").Parent(), &node("drawer"));
    EXPECT_EQ(node("b8").Parent(), &node("drawer"));
    const float floorTop = PlaceOf("floor").YMax();
    for (const std::string_view button : {"b4", "b5", "b6", "toggle"}) {
        EXPECT_GE(PlaceOf(button).YMin(), floorTop - 0.5f) << button;
    }

    // Above the room's top: only the first column is left.
    MoveFloor(500);
    EXPECT_EQ(columnOf("b2"), 0);
    EXPECT_EQ(columnOf("toggle"), 0);
    EXPECT_EQ(node("b3").Parent(), &node("drawer"));
}

// The floor is the fighters' heads, which sink as the camera draws back for a raid's boss: held, the buttons
// stay where they stand, so that none moves under a finger, until the cover of a stage start hides them,
// under which they follow the floor. A floor that rises moves them at once, off the heads. Not held, as
// outside the raids, they always follow it.
TEST_F(UISideButtonColumnsTest, HeldButtonsKeepTheirColumnsAsTheFloorSinksUntilACoverHidesThem) {
    ShowNineButtonsOverAFloor(true);
    // Where each button stands, a folded one as nowhere.
    const auto places = [] {
        std::vector<Rect> rects;
        for (int index = 0; index < 9; ++index) {
            Node& button = *Shown("area").FindDescendant(fmt::format("b{}", index));
            rects.push_back(button.ActiveInHierarchy() ? button.GetComponent<RectTransform>()->WorldRect()
                                                       : Rect{});
        }
        return rects;
    };
    Node& cover = *Shown("area").FindDescendant("cover");
    auto& group = *Shown("buttons").GetComponent<UISideButtonColumns>();
    MoveFloor(230);
    const std::vector<Rect> high = places();
    MoveFloor(0);
    const std::vector<Rect> followed = places();
    EXPECT_NE(followed, high);

    group.HoldTheRoom(true);
    MoveFloor(230);
    EXPECT_EQ(places(), high);
    MoveFloor(0);
    EXPECT_EQ(places(), high);
    cover.SetActive(true);
    MoveFloor(230);
    EXPECT_EQ(places(), high) << "a floor that rises under the cover moves them as before";
    MoveFloor(0);
    EXPECT_NE(places(), high);
    const std::vector<Rect> low = places();
    cover.SetActive(false);
    MoveFloor(0);
    EXPECT_EQ(places(), low);
    EXPECT_EQ(Shown("area").FindDescendant("b8")->Parent(), &Shown("buttons"))
        << "all fit above the floor again";

    MoveFloor(230);
    EXPECT_EQ(places(), high);
    group.HoldTheRoom(false);
    MoveFloor(0);
    EXPECT_EQ(places(), followed);
}

// The sorting is kept from frame to frame, but not past a change of the buttons' sizes.
TEST_F(UISideButtonColumnsTest, ButtonsThatShrinkMakeRoomForAFoldedOne) {
    ShowFoldingRow({.buttons = R"(
        <Box name="b0" size="100 100"/>
        <Box name="b1" size="100 100"/>
        <Box name="b2" size="100 100"/>
        <Box name="b3" size="100 100"/>
        <Button name="toggle" size="100 100" active="false"/>)"});
    const auto node = [](std::string_view name) -> Node& { return *Shown("room").FindDescendant(name); };
    ASSERT_EQ(node("b2").Parent(), &node("drawer"));

    // Two of them now share a column.
    for (const char* name : {"b0", "b1"}) {
        node(name).GetComponent<RectTransform>()->SetSize({100, 40});
    }
    Step();
    Step();
    EXPECT_EQ(node("b2").Parent(), &Shown("buttons"));
    EXPECT_EQ(node("b3").Parent(), &Shown("buttons"));
    EXPECT_FALSE(node("toggle").ActiveSelf());
}

// Each frame of the fight would lay the whole screen out again.
TEST_F(UISideButtonColumnsTest, SettledColumnsAreNotLaidOutAgainInLaterFrames) {
    const std::string_view groups[] = {
        R"(<Rect name="buttons" class="UISideButtonColumns" Room="room" gap="10" width="fit" height="fit">
             <Box size="100 100"/><Box size="100 100"/><Box size="100 100"/>
           </Rect>)",
        R"(<Rect name="buttons" class="UISideButtonColumns" Room="room" gap="10" size="300 300">
             <Box size="100 100"/><Box size="100 100"/><Box size="100 100"/>
           </Rect>)",
        R"(<Rect name="buttons" class="UISideButtonColumns" Room="room" gap="10" width="fit" height="fit">
             <Box size="100 100"/>
             <Rect name="offers" class="UISideButtonColumns" gap="10" width="fit" height="fit">
               <Box size="100 100"/><Box size="100 100"/>
             </Rect>
           </Rect>)",
    };
    for (const std::string_view group : groups) {
        Node* room =
            Show(fmt::format(R"(<Column name="room" anchor="top-left" size="600 230">{}</Column>)", group));
        Step();
        Step();
        const int64_t arranged = Layout::ArrangeCount();
        Step();
        Step();
        EXPECT_EQ(Layout::ArrangeCount(), arranged) << group;
        room->Destroy();
        Step();
    }
}

}  // namespace
}  // namespace ember
