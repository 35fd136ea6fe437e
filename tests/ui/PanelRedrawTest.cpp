/*
 * Checks when panels and other parts of the screen are redrawn after the shown state changes. A
 * test opens panels or makes parts, raises shownState and notes the change, then runs frames with
 * Step and reads two records: how often Redraw ran, and which value was last drawn. Opening a
 * panel or calling Show also draws but leaves the redraw count alone, which is how the tests tell
 * the two ways of drawing apart. Nothing is redrawn at the moment of a change; the work waits for
 * the next frame.
 */
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/states/StateChanges.h"
#include "tests/support/UITest.h"
#include "ui/panels/UICanvas.h"
#include "ui/panels/UIPanelStackManager.h"

namespace ember {

namespace {
/// What the panels show: a stand-in for the player's state.
Resettable<int> shownState;
}  // namespace

/// Draws the state when it is opened and when it is redrawn, and keeps a tab of its own.
class FollowingPanel : public UIManagedPanel {
public:
    int redraws = 0;
    // No drawing gives -1, since the state counts up from 0, so it marks a panel that has drawn
    // nothing.
    int drawn = -1;
    int tab = 0;
    bool changesTheStateWhenRedrawn = false;
    bool failsToRedraw = false;
    std::function<void()> whenRedrawn;

private:
    void OnOpen() override {
        // Reset here and not in Redraw, so a tab that keeps its value shows that the panel was
        // redrawn and not opened again.
        tab = 0;
        drawn = *shownState;
    }

    void Redraw() override {
        ++redraws;
        if (failsToRedraw) {
            throw std::runtime_error("cannot draw");
        }
        drawn = *shownState;
        if (changesTheStateWhenRedrawn) {
            StateChanges::Note();
        }
        if (whenRedrawn) {
            whenRedrawn();
        }
    }
};

REGISTER_COMPONENT(FollowingPanel);

/// A part of the screen that is no panel, such as a main view or a piece of the HUD. It draws itself when it
/// shows, as a view does.
class FollowingPart : public UIStateFollower {
public:
    int redraws = 0;
    int drawn = -1;

    void Show() {
        SetActive(true);
        drawn = *shownState;
        // Tells the follower that the present state is on screen; without it the next frame would
        // draw the part again.
        CountAsDrawn();
    }

private:
    void Redraw() override {
        ++redraws;
        drawn = *shownState;
    }
};

namespace {

class PanelRedrawTest : public UITest {
protected:
    FollowingPanel& Panel(std::string name, PanelType type, CanvasLayerType layer) {
        Node* node = Node::Create(std::move(name), UICanvas::Instance().GetLayerData(layer));
        // Switched off before the panel is added, so it starts closed and shows once it is pushed.
        node->SetActive(false);
        FollowingPanel& panel = *node->AddComponent<FollowingPanel>();
        panel.Type = type;
        return panel;
    }

    FollowingPanel& Window(std::string name) {
        return Panel(name, PanelType::Window, CanvasLayerType::PANEL);
    }
    FollowingPanel& Popup(std::string name) { return Panel(name, PanelType::Popup, CanvasLayerType::POPUP); }

    static void ChangeTheState() {
        ++*shownState;
        StateChanges::Note();
    }

    static FollowingPart& Part(std::string name) {
        Node* node = Node::Create(std::move(name), UICanvas::Instance().GetLayerData(CanvasLayerType::VIEW));
        return *node->AddComponent<FollowingPart>();
    }

    FollowingPanel& a = Window("a");
    FollowingPanel& p = Popup("p");
    FollowingPanel& w = Window("w");
};

TEST_F(PanelRedrawTest, EveryPanelInViewIsRedrawnOnceInTheFrameAfterSeveralChanges) {
    PushPanel(a);
    PushPanel(p);
    for (int change = 0; change < 3; ++change) {
        ChangeTheState();
    }
    // Three notes and one frame: a single redraw, which finds the state at 3.
    Step();
    for (const FollowingPanel* panel : {&a, &p}) {
        EXPECT_EQ(panel->redraws, 1) << panel->GetNode().Name();
        EXPECT_EQ(panel->drawn, 3) << panel->GetNode().Name();
    }

    Step(3);
    EXPECT_EQ(a.redraws, 1);
    EXPECT_EQ(p.redraws, 1);
}

TEST_F(PanelRedrawTest, APanelUnderAWindowIsLeftAloneAndRedrawnWhenItShowsAgain) {
    PushPanel(a);
    // Only OnOpen would put this back to 0, so the 2 read at the end proves that coming back is no
    // opening.
    a.tab = 2;
    PushPanel(w);
    ChangeTheState();
    Step();
    EXPECT_EQ(a.redraws, 0);
    EXPECT_EQ(w.redraws, 1);

    PopPanel();
    Step();
    EXPECT_EQ(a.redraws, 1);
    EXPECT_EQ(a.drawn, *shownState);
    EXPECT_EQ(a.tab, 2);
}

TEST_F(PanelRedrawTest, AnOpeningDrawsAndAClosedPanelIsNotCalled) {
    ChangeTheState();
    // Opened after the change, so it has drawn the new value already and the frame owes it
    // nothing.
    PushPanel(a);
    Step();
    EXPECT_EQ(a.redraws, 0);

    PushPanel(p);
    PopPanel();
    // The window has two reasons to redraw by now, being in front again and the new change, and
    // still does it once.
    ChangeTheState();
    Step();
    EXPECT_EQ(a.redraws, 1);
    EXPECT_EQ(p.redraws, 0);
}

// The bars over the panels are the front one's: once the popup over it closes, the window sets its own again.
TEST_F(PanelRedrawTest, APanelInFrontAgainIsRedrawnOnceThoughNothingChanged) {
    PushPanel(a);
    PushPanel(p);
    Step();
    PopPanel();
    Step(3);
    EXPECT_EQ(a.redraws, 1);
}

// Made in the other order, the window under the popup still draws first, and the popup in front last.
TEST_F(PanelRedrawTest, ThePassGoesUpTheStackSoThePanelInFrontDrawsLast) {
    FollowingPanel& top = Popup("top");
    FollowingPanel& bottom = Window("bottom");
    FollowingPart& hud = Part("hud");
    std::vector<std::string> order;
    for (FollowingPanel* panel : {&top, &bottom}) {
        panel->whenRedrawn = [&order, panel] { order.push_back(panel->GetNode().Name()); };
    }
    PushPanel(bottom);
    PushPanel(top);
    // The list must hold just two names at the end, so this frame may redraw neither panel after
    // its opening.
    Step();
    ChangeTheState();
    Step();
    EXPECT_EQ(order, (std::vector<std::string>{"bottom", "top"}));
    EXPECT_EQ(hud.drawn, *shownState);
}

TEST_F(PanelRedrawTest, APanelThatAnEarlierRedrawClosedIsNotRedrawn) {
    PushPanel(a);
    PushPanel(p);
    // The window is lower and redraws first, so the popup was still due in this pass when it
    // closed.
    a.whenRedrawn = [this] { UIPanelStackManager::Instance().ClosePanel(p); };
    ChangeTheState();
    Step();
    EXPECT_EQ(a.redraws, 1);
    EXPECT_EQ(p.redraws, 0);
}

TEST_F(PanelRedrawTest, ARedrawsOwnChangeCallsForNoOther) {
    PushPanel(a);
    a.changesTheStateWhenRedrawn = true;
    ChangeTheState();
    Step(3);
    EXPECT_EQ(a.redraws, 1);
}

TEST_F(PanelRedrawTest, ARedrawThatFailsIsReportedAndTheOthersStillRedraw) {
    PushPanel(a);
    PushPanel(p);
    a.failsToRedraw = true;
    ChangeTheState();
    Step();
    ExpectError("cannot draw");
    EXPECT_EQ(p.redraws, 1);
}

TEST_F(PanelRedrawTest, APartThatIsNoPanelIsRedrawnInTheSamePassOnceAFrame) {
    FollowingPart& hud = Part("hud");
    PushPanel(p);
    Step();
    const int drawnBefore = hud.redraws;
    ChangeTheState();
    ChangeTheState();
    Step(3);
    EXPECT_EQ(hud.redraws, drawnBefore + 1);
    EXPECT_EQ(hud.drawn, *shownState);
    EXPECT_EQ(p.redraws, 1);
}

TEST_F(PanelRedrawTest, AHiddenPartIsLeftAloneAndRedrawnOnceItShowsAgain) {
    FollowingPart& view = Part("view");
    Step();
    view.SetActive(false);
    ChangeTheState();
    Step();
    // One change was missed while hidden, so the value drawn is exactly one behind.
    EXPECT_EQ(view.drawn, *shownState - 1);

    const int redrawsWhileHidden = view.redraws;
    // Switches the node on without Show, which leaves the drawing to the pass.
    view.GetNode().SetActive(true);
    Step();
    EXPECT_EQ(view.redraws, redrawsWhileHidden + 1);
    EXPECT_EQ(view.drawn, *shownState);
}

TEST_F(PanelRedrawTest, APartThatDrawsItselfWhenItShowsIsNotDrawnTwice) {
    FollowingPart& view = Part("view");
    Step();
    view.SetActive(false);
    ChangeTheState();
    Step();
    const int redraws = view.redraws;
    view.Show();
    Step();
    EXPECT_EQ(view.redraws, redraws);
    EXPECT_EQ(view.drawn, *shownState);
}

}  // namespace
}  // namespace ember
