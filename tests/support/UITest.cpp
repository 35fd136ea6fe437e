/*
 * Sets up the managers and the canvas, then finds nodes by name and works them through injected
 * input. Each tap or key press is followed by one frame, so a test can read the result at once.
 * The `Expect` methods compare what a screen shows before a change, after it and when shown
 * afresh, or watch a red dot while its rule flips.
 */
#include "tests/support/UITest.h"

#include "core/options/OptionManager.h"
#include "engine/widgets/Input.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/Text.h"
#include "tests/support/FollowsTheState.h"
#include "tests/support/Tables.h"
#include "ui/panels/UICanvas.h"
#include "ui/panels/UIPanelStackManager.h"
#include "ui/panels/UIStateFollower.h"
#include "ui/red_dots/UIReddot.h"
#include "ui/red_dots/UIReddotManager.h"

namespace ember {

UITest::UITest() {
    LoadShippedTexts();
    for (const char* name : {"CoreManagers", "UIManagers", "UICanvas"}) {
        Templates::Instantiate(name);
    }
    OptionManager::ApplyOptionAll();
    Step();
}

Node* UITest::Show(std::string xml) {
    return Build(std::move(xml), UICanvas::Instance().GetLayerData(CanvasLayerType::VIEW));
}

Node* UITest::FindShown(std::string_view name, const Node* below) {
    const Node& top = below ? *below : UICanvas::Instance().GetNode();
    // The search goes through RectTransforms, so a node without one is not found even if its name
    // matches.
    for (const RectTransform* rect : top.GetComponentsInChildren<RectTransform>()) {
        if (rect->GetNode().Name() == name) {
            return &rect->GetNode();
        }
    }
    return nullptr;
}

Node& UITest::Shown(std::string_view name, const Node* below) {
    if (Node* node = FindShown(name, below)) {
        return *node;
    }
    throw InvalidOperationError(Format("No node called {0} is shown.", name));
}

void UITest::Tap(std::string_view name, const Node* below) {
    Input::InjectTap(RectTransform::Of(Shown(name, below)).WorldRect().Center());
    Step();
}

void UITest::PressBack() {
    Input::InjectKey(Input::Key::Back);
    Step();
}

std::string UITest::WordsOf(std::string_view name, const Node* below) {
    return Ref(Shown(name, below).GetComponentInChildren<Text>())->PlainText();
}

std::string UITest::LookOf(Node& panel) {
    return LookOfPanel(panel);
}

void UITest::ExpectFollowsTheState(const std::function<UIManagedPanel&()>& open,
                                   const std::function<void()>& change) {
    // The qualified name picks the free function; without it the name would find this member.
    ember::ExpectFollowsTheState(*this, open, change);
}

void UITest::ExpectViewFollowsTheState(const std::function<UIStateFollower&()>& show,
                                       const std::function<void()>& change) {
    Node& view = show().GetNode();
    Step();
    const std::string before = LookOf(view);
    change();
    Step();
    const std::string followed = LookOf(view);
    // A change with no visible effect would let the comparison below pass without proving
    // anything.
    EXPECT_NE(followed, before) << "The change shows nothing that the view could follow.";

    // Nothing changes between the two looks but hiding and showing, so a difference is something
    // that the view failed to follow. The last look is taken from the same node, so `show` has to
    // bring back this view and not build another.
    view.SetActive(false);
    show();
    Step();
    EXPECT_EQ(followed, LookOf(view));
}

void UITest::ExpectDotFollowsItsRule(ReddotType type, std::string_view name,
                                     const std::function<void()>& open) {
    Make<UIReddotManager>();
    Make<OptionManager>();
    OptionManager::SetOption(OptionType::TURN_ON_REDDOT_SYSTEM, 1);
    OptionManager::ApplyOptionAll();
    bool holds = false;
    UIReddotManager::AddCondition(type, [&holds] { return holds; });
    open();
    // Looks the node up at each call, so a screen that rebuilds its nodes is still read. A missing
    // dot counts as out, which passes the first expectation but fails the second.
    const auto isDotOn = [name] {
        const UIReddot* dot = Shown(name).GetComponentInChildren<UIReddot>();
        return dot != nullptr && dot->IsRedDotOn();
    };
    StepSeconds(1);
    // Checked before the rule holds, since a dot that is lit all the time would pass the later
    // check.
    EXPECT_FALSE(isDotOn()) << name << " shows a dot whose rule fails";

    holds = true;
    StepSeconds(1);
    EXPECT_TRUE(isDotOn()) << name << " shows no dot though its rule holds";
}

bool UITest::IsTextShown(std::string_view words) {
    const std::vector<Text*> texts = Node::FindComponents<Text>();
    return std::ranges::any_of(texts, [&](const Text* text) { return text->PlainText() == words; });
}

}  // namespace ember
