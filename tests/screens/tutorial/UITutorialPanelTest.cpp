/*
 * Checks the tutorial overlay: when a guide begins, how it highlights a control, and what ends it.
 * StartMission swaps in a small mission table, sets the player's progress and shows the overlay,
 * and IsRunning then tells whether a guide stands. A highlight is a copy of the control, so the
 * tests compare the copy with the original in place, layer and presses, and see it removed when
 * the guide ends. The back key depends on that copy: it closes the screen in front while nothing
 * is highlighted and leaves it open under a highlight. The last test checks the listed controls
 * against their screens' layouts.
 */
#include <functional>

#include "engine/scene/Bindings.h"
#include "engine/scene/Component.h"
#include "engine/scene/Templates.h"
#include "engine/widgets/RectTransform.h"
#include "player/UserInfoManager.h"
#include "player/rules/missions/TrainingMissionRules.h"
#include "screens/dungeons/UIOrdealDropItemInfoPopup.h"
#include "screens/tutorial/GuideControls.h"
#include "screens/tutorial/TutorialControls.h"
#include "screens/tutorial/UITutorialPanel.h"
#include "tables/TableManager.h"
#include "tables/rows/MissionRows.h"
#include "tests/support/Tables.h"
#include "tests/support/UITest.h"
#include "ui/panels/UIPanelStackManager.h"
#include "ui/ports/BackKey.h"

namespace ember {
namespace {

using enum TrainingMissionType;

constexpr int64_t MISSION = 1;
// Serves as both title and description of the test mission; as a description it is expected to
// read "Character".
constexpr TextId DESC{917001};

/// A screen whose control holds its button inside, as the side buttons of the game panel do.
class GuidedScreen : public Component {
public:
    int presses = 0;

    // The handler's name is what click="OnPress" in the test's markup refers to, so the two must
    // stay the same.
    void Bind(Bindings& b) override { b.Handler("OnPress", &GuidedScreen::OnPress); }

private:
    void OnPress() { ++presses; }
};

// Registration makes the class known by name, which class="GuidedScreen" in the markup needs.
REGISTER_COMPONENT(GuidedScreen);

class UITutorialPanelTest : public UITest {
protected:
    UITutorialPanelTest() {
        user = Make<UserInfoManager>();
        tutorial = Show(R"(<UITutorialPanel name="tutorial"/>)")->GetComponent<UITutorialPanel>();
    }

    // Can be called again within one test, as it resets both table and progress. The defaults
    // describe a mission that does get a guide: 0 of 5 done, with a description and the tutorial
    // flag set.
    void StartMission(TrainingMissionType type, int64_t value = 0, int64_t target = 5, TextId desc = DESC,
                      bool showTutorial = true) {
        // Emptied first, so that only the two rows below exist however often this runs. The
        // second, with id 9, is there for a test to move on to.
        ReplaceRows(TableManager::TrainingMissionInfoTable(), {});
        PutRows(TableManager::TrainingMissionInfoTable(),
                {{.Id = MISSION,
                  .MissionNo = 1,
                  .Title = DESC,
                  .MissionType = type,
                  .Desc = desc,
                  .MissionValue = target,
                  .ShowTutorial = showTutorial},
                 {.Id = 9, .MissionNo = 9, .MissionType = COMPLETE}});
        // The progress is set before the overlay is shown, because showing it decides from the
        // current mission whether a guide begins.
        user->TrainingMissions().SetTrainingMission(MISSION, value);
        tutorial->Show(true);
        Step();
    }

    // A guide that waits unseen for its control still counts as running: the overlay is active
    // even though its description is hidden.
    bool IsRunning() const { return tutorial->ActiveSelf() && IsTrainingRunning(); }

    UserInfoManager* user = nullptr;
    UITutorialPanel* tutorial = nullptr;
};

TEST_F(UITutorialPanelTest, AMissionWithoutAGuideLeavesTheOverlayHidden) {
    struct Case {
        const char* name;
        int64_t value;
        TextId desc;
        bool showTutorial;
    };
    // Each case changes one thing in a mission that would otherwise get a guide. In the first, 5
    // of 5 is already met, so there is nothing left to guide to.
    const Case cases[] = {
        {"the reward can be collected", 5, DESC, true},
        {"no description", 0, TextId{}, true},
        {"no tutorial flag", 0, DESC, false},
    };
    for (const Case& c : cases) {
        StartMission(KILL_MONSTER, c.value, 5, c.desc, c.showTutorial);
        EXPECT_FALSE(IsRunning()) << c.name;
    }
}

TEST_F(UITutorialPanelTest, ADescriptionOnlyMissionShowsItsTextsAndSkipEndsIt) {
    StartMission(KILL_MONSTER);
    ASSERT_TRUE(IsRunning());
    EXPECT_EQ(tutorial->MaxTutorialPage(), 1);
    EXPECT_EQ(WordsOf("DescText"), "Character");
    EXPECT_TRUE(Shown("skipTutoBtn").ActiveSelf());

    Tap("skipTutoBtn");
    EXPECT_FALSE(IsRunning());
}

// A guide is for a mission still to be met: once the fights meet it, or another mission takes its place, the
// guide ends as a fresh one would not begin, and the back key is the screens' again.
TEST_F(UITutorialPanelTest, TheGuideEndsOnceItsMissionIsMetOrLeft) {
    struct Case {
        const char* name;
        std::function<void()> change;
    };
    // The changes are kept as functions because they must happen after the guide has begun.
    // Reaching 5 of 5 meets the mission; moving to id 9 leaves it for the other row.
    const Case cases[] = {
        {"the fights meet the mission", [&] { user->TrainingMissions().SetTrainingMission(MISSION, 5); }},
        {"another mission follows", [&] { user->TrainingMissions().SetTrainingMission(9, 0); }},
    };
    for (const Case& c : cases) {
        StartMission(KILL_MONSTER);
        ASSERT_TRUE(IsRunning()) << c.name;
        c.change();
        Step();
        EXPECT_FALSE(IsRunning()) << c.name;
    }
}

TEST_F(UITutorialPanelTest, AGuideStandsWhileTheStateChangesUnderIt) {
    StartMission(KILL_MONSTER, 2);
    // Progress from 2 to 4 is still short of the target of 5, so the overlay sees a change that
    // must not end the guide.
    user->TrainingMissions().SetTrainingMission(MISSION, 4);
    Step();
    EXPECT_TRUE(IsRunning());
}

TEST_F(UITutorialPanelTest, ArrivingAtAStageWaitsForTheBossButton) {
    Show(R"(<SmallButton name="StageBossBtn" text="Boss" active="false"/>)");
    StartMission(ARRIVE_STAGE);
    // The description's root is hidden and no copy is made, while the overlay itself stays active,
    // waiting for the button.
    EXPECT_FALSE(tutorial->GetNode().FindDescendant("RootTutorialObj")->ActiveSelf());
    EXPECT_EQ(tutorial->CopiedObject(), nullptr);
}

TEST_F(UITutorialPanelTest, PressingTheLastHighlightEndsTheTutorial) {
    Node* boss = Show(R"(<SmallButton name="StageBossBtn" text="Boss"/>)");
    // Anchored at a fifth of the height, in the lower half, since y grows upward here. That makes
    // the description go above the copy.
    boss->GetComponent<RectTransform>()->SetAnchors({0.5f, 0.2f}, {0.5f, 0.2f});
    StartMission(ARRIVE_STAGE);
    ASSERT_TRUE(IsRunning());
    Node* copy = tutorial->CopiedObject();
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, boss);

    // A highlight in the lower half gets the description above it.
    const float descY = RectTransform::Of(Shown("DescRt")).WorldRect().Center().y;
    const float copyY = RectTransform::Of(*copy).WorldRect().Center().y;
    EXPECT_GT(descY, copyY);

    // This guide has a single page, so moving on goes past the last one: the guide ends and its
    // copy is dropped.
    tutorial->MoveNextTutorial();
    EXPECT_FALSE(IsRunning());
    EXPECT_EQ(tutorial->CopiedObject(), nullptr);
}

TEST_F(UITutorialPanelTest, AHighlightCoversItsControlAndTakesTheDescriptionOverItsLayer) {
    Node* row = Show(R"(<Row name="row" anchor="center"><SmallButton name="first" text="One"/>
                            <SmallButton name="second" text="Two"/></Row>)");
    Node* second = row->FindDescendant("second");
    // Measured before the copy exists. The row lays out its children itself, so a copy placed in
    // it would shift the original and a later measurement would hide that.
    const Rect before = RectTransform::Of(*second).WorldRect();
    StartMission(KILL_MONSTER);

    Node* copy = tutorial->CreateObject(second);
    // CreateObject is called here outside a page of the guide, so the description has to be
    // positioned by a call of its own.
    tutorial->SetDescObjPosition();
    const Rect covered = RectTransform::Of(*copy).WorldRect();
    EXPECT_NEAR(covered.Center().x, before.Center().x, 0.5f) << "its copy may not push the control aside";
    EXPECT_NEAR(covered.Center().y, before.Center().y, 0.5f);
    Node& description = Shown("RootTutorialObj");
    EXPECT_EQ(description.Parent(), copy->Parent()) << "a popup's layer would hide the description";
    EXPECT_GT(description.SiblingIndex(), copy->SiblingIndex());

    // Kept to watch the copy without keeping it alive: the handle turns false once the node is
    // destroyed, whereas the plain pointer could not be tested after that.
    const Ref<Node> copied = copy;
    tutorial->Hide();
    Step();
    // The description was moved beside the copy for the highlight, so hiding has to bring it back
    // under the overlay or the next guide would lack it.
    EXPECT_TRUE(description.IsChildOf(&tutorial->GetNode()));
    EXPECT_FALSE(copied);
}

TEST_F(UITutorialPanelTest, APressOnAHighlightReachesTheButtonInsideTheControlAndTurnsThePage) {
    Node* screen = Show(R"(<Stack class="GuidedScreen" anchor="center"><Column name="side" padding="m">
                               <Button name="inner" click="OnPress" width="120" height="120"/></Column></Stack>)");
    StartMission(KILL_MONSTER);
    // Copies just the column, which lies inside the screen that owns the handler. The press on the
    // copy must still reach the original GuidedScreen, whose counter is read below.
    Node* copy = tutorial->CreateObject(screen->FindDescendant("side"));
    ASSERT_NE(copy, nullptr);

    // The frame and the finger over the copy let the press through to its button.
    Tap("inner", copy);
    EXPECT_EQ(screen->GetComponent<GuidedScreen>()->presses, 1);
    EXPECT_FALSE(IsRunning()) << "the press turned the last page";
}

TEST_F(UITutorialPanelTest, TheDescriptionStandsClearOfThePopupWhoseButtonIsHighlighted) {
    StartMission(KILL_MONSTER);
    Node* popup = Show(R"(<UIConfirmPopup name="popup"/>)");
    Node* copy = tutorial->CreateObject(&Shown("first", popup));
    tutorial->SetDescObjPosition();

    const Rect description = RectTransform::Of(Shown("DescRt")).WorldRect();
    EXPECT_FALSE(description.Overlaps(RectTransform::Of(*popup).WorldRect()));
    // The title plate is checked separately, since a child may reach outside its parent's
    // rectangle.
    EXPECT_FALSE(description.Overlaps(RectTransform::Of(Shown("titlePlate", popup)).WorldRect()));
    EXPECT_FALSE(description.Overlaps(RectTransform::Of(*copy).WorldRect()));
}

// A mission that only tells what to do, or one that waits unseen for the boss button, leaves the player free
// to play on: with nothing highlighted, the back key still closes the screen in front rather than asking to
// quit.
TEST_F(UITutorialPanelTest, WithNothingHighlightedTheBackKeyClosesTheScreenInFront) {
    Show(R"(<SmallButton name="StageBossBtn" text="Boss" active="false"/>)");
    // The two ways to have no highlight: the first mission has no control to show, the second
    // waits for a button that is inactive.
    for (const TrainingMissionType type : {KILL_MONSTER, ARRIVE_STAGE}) {
        SCOPED_TRACE(EnumName(type));
        StartMission(type);
        ASSERT_TRUE(IsRunning());
        ASSERT_EQ(tutorial->CopiedObject(), nullptr);
        PushPanel<UIOrdealDropItemInfoPopup>();
        ASSERT_FALSE(UIPanelStackManager::Instance().IsEmpty());

        PressBack();
        EXPECT_TRUE(UIPanelStackManager::Instance().IsEmpty());
        // Clears the stack for the next round even if the expectation above failed, because EXPECT
        // lets the loop go on.
        UIPanelStackManager::Instance().PopPanelAll();
    }
}

// Under a highlight the back key may not close the screen beneath it, which would leave the copy of its
// control standing over whatever is shown next.
TEST_F(UITutorialPanelTest, WithAHighlightStandingTheBackKeyLeavesTheScreenInFrontOpen) {
    // The button is active this time, so the same mission type makes its highlight at once.
    Show(R"(<SmallButton name="StageBossBtn" text="Boss"/>)");
    StartMission(ARRIVE_STAGE);
    ASSERT_TRUE(IsRunning());
    ASSERT_NE(tutorial->CopiedObject(), nullptr);
    PushPanel<UIOrdealDropItemInfoPopup>();
    ASSERT_FALSE(UIPanelStackManager::Instance().IsEmpty());

    PressBack();
    EXPECT_FALSE(UIPanelStackManager::Instance().IsEmpty());
    EXPECT_TRUE(IsRunning());
}

// A page whose control is guessed ends the tutorial at once: each control must be in its screen's layout.
TEST_F(UITutorialPanelTest, EveryControlThatAPageHighlightsIsInItsScreensLayout) {
    for (const ScreenControl& control : TutorialControls::ALL) {
        SCOPED_TRACE(control.screen);
        // The screen's component must be registered under its name before a layout can be built
        // from it, so this failure is told apart from a wrong path.
        ASSERT_NE(ComponentType::Find(control.screen), nullptr);
        // Built without a parent and left inactive, as only its nodes are searched and the screen
        // need not run.
        Node* layout = Templates::Instantiate(control.screen, nullptr, Spawn::INACTIVE);
        ASSERT_NE(layout, nullptr);
        // Not fatal, so one run reports every wrong path; a screen that is missing altogether
        // stops the test at the assertions above.
        EXPECT_NE(GuideControls::FindPathInLayout(*layout, control.path), nullptr) << control.path;
    }
}

}  // namespace
}  // namespace ember
