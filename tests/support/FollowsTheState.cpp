/*
 * Compares what a panel shows after a change of state with what a fresh opening shows on the same
 * state, both taken as text. The version that takes an engine hands one frame to the version that
 * takes `settle`, which holds the actual sequence of opening, changing and opening again. The
 * version for the popup bar builds on the same sequence: it makes the change under a covering
 * window and reads the bar each time the panel has settled.
 */
#include "tests/support/FollowsTheState.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/Node.h"
#include "engine/widgets/Text.h"
#include "screens/hud/PopupStatusBar.h"
#include "screens/hud/UIGamePanel.h"
#include "screens/hud/UIResValue.h"
#include "screens/hud/UITopStatusBar.h"
#include "tables/GameVariables.h"
#include "tests/support/TestEngine.h"
#include "tools/drive/NodeQuery.h"
#include "ui/panels/UICanvas.h"
#include "ui/panels/UIManagedPanel.h"
#include "ui/panels/UIPanelStackManager.h"

namespace ember {
namespace {

/// The currencies that the popup bar counts, and how much of each, while it is shown. Its flashes run by
/// themselves and are left out.
std::string CountsOfThePopupBar() {
    const Node& bar = UIGamePanel::Instance().PopupTopStatusBar().GetNode();
    std::string counts;
    if (!bar.ActiveInHierarchy()) {
        return counts;
    }
    for (UIResValue* value : bar.GetComponentsInChildren<UIResValue>()) {
        // A value that is not in view adds no line, so an old id or amount left in it cannot make
        // two readings differ.
        if (value->GetNode().ActiveInHierarchy()) {
            const Text& amount = *value->GetNode().FindDescendant("CostText")->GetComponent<Text>();
            counts += std::to_string(value->ItemId) + ": " + amount.GetText() + "\n";
        }
    }
    return counts;
}

/// A full-screen window over the popups, which counts the gold in the bar while it is open.
void CoverWithAWindow(TestEngine& engine, const std::function<void()>& whileCovered) {
    Node* node = Node::Create("window", UICanvas::Instance().GetLayerData(CanvasLayerType::PANEL));
    node->SetActive(false);
    UIManagedPanel& window = *node->AddComponent<UIManagedPanel>();
    window.Type = PanelType::Window;
    // The closing handler holds a reference to the window, which stays valid because the node is
    // destroyed only after `PopPanel`.
    PushPanel(window, {}, {.onClose = [&window] { PopupStatusBar::Hide(window); }});
    PopupStatusBar::Show(window, {GameVariables::GoldItemId});
    // A frame passes with the window on top, so the change finds the popup already covered.
    engine.Step();
    whileCovered();
    PopPanel();
    node->Destroy();
}

}  // namespace

std::vector<int64_t> CurrenciesOfThePopupBar() {
    const Node& bar = UIGamePanel::Instance().PopupTopStatusBar().GetNode();
    std::vector<int64_t> ids;
    if (!bar.ActiveInHierarchy()) {
        return ids;
    }
    for (const UIResValue* value : bar.GetComponentsInChildren<UIResValue>()) {
        ids.push_back(value->ItemId);
    }
    return ids;
}

std::string LookOfPanel(Node& panel) {
    std::string seen;
    // Each visible node gives one line, in the order of the walk, so a node that appears, vanishes
    // or moves changes the text as much as new words do.
    for (const Node* node : VisibleSubtree(panel)) {
        seen += node->Name() + ": " + LookOf(*node) + "\n";
    }
    return seen;
}

void ExpectFollowsTheState(TestEngine& engine, const std::function<UIManagedPanel&()>& open,
                           const std::function<void()>& change) {
    ExpectFollowsTheState(open, change, [&engine] { engine.Step(); });
}

void ExpectFollowsTheState(const std::function<UIManagedPanel&()>& open, const std::function<void()>& change,
                           const std::function<void()>& settle) {
    // This node is read again after the second opening, so `open` has to bring back the same panel
    // rather than build another.
    Node& panel = open().GetNode();
    settle();
    const std::string before = LookOfPanel(panel);
    change();
    settle();
    const std::string followed = LookOfPanel(panel);
    // Without this check, a change that the panel never displays would pass the comparison below
    // for nothing.
    EXPECT_NE(followed, before) << "The change shows nothing that the panel could follow.";

    PopPanel();
    open();
    settle();
    EXPECT_EQ(followed, LookOfPanel(panel));
    PopPanel();
}

}  // namespace ember

namespace ember {

void ExpectFollowsTheStateWithItsBar(TestEngine& engine, const std::function<UIManagedPanel&()>& open,
                                     const std::function<void()>& change) {
    std::vector<std::string> barCounts;
    // `settle` runs three times: after the first opening, after the change and after the second
    // opening. The readings 0, 1 and 2 below are the bar at those moments.
    ExpectFollowsTheState(
        open, [&] { CoverWithAWindow(engine, change); },
        [&] {
            engine.Step();
            barCounts.push_back(CountsOfThePopupBar());
        });
    // An assertion that returns at once, since the lines below index the three readings.
    ASSERT_EQ(barCounts.size(), 3u);
    EXPECT_NE(barCounts[0], "") << "The popup shows no bar.";
    EXPECT_EQ(barCounts[1], barCounts[2]) << "The popup bar is not what a fresh opening shows.";
}

}  // namespace ember
