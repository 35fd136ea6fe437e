#include "tests/support/FollowsTheState.h"

#include <gtest/gtest.h>

#include "engine/scene/Node.h"
#include "tests/support/TestEngine.h"
#include "tools/drive/NodeQuery.h"
#include "ui/panels/UIManagedPanel.h"
#include "ui/panels/UIPanelStackManager.h"

namespace ember {

std::string LookOfPanel(Node& panel) {
    std::string seen;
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
    Node& panel = open().GetNode();
    settle();
    const std::string before = LookOfPanel(panel);
    change();
    settle();
    const std::string followed = LookOfPanel(panel);
    EXPECT_NE(followed, before) << "The change shows nothing that the panel could follow.";

    PopPanel();
    open();
    settle();
    EXPECT_EQ(followed, LookOfPanel(panel));
    PopPanel();
}

}  // namespace ember
