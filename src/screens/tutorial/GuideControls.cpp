/*
 * Finds and operates controls of other screens for the guides. Searches start from a node, a
 * screen or the canvas and go through two recursive helpers, one for a single name and one for a
 * path of steps, each with a switch that admits hidden nodes. The tab functions look the bottom
 * bar up on each call and keep no state. Lookups give null, and actions do nothing, when the bar,
 * canvas or screen is absent.
 */
#include "screens/tutorial/GuideControls.h"

#include <array>
#include <charconv>

#include "engine/scene/Node.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/ScrollView.h"
#include "screens/adventure/UIAdventurePanel.h"
#include "screens/adventure/UINewAdeventurePanelWorld.h"
#include "screens/hud/UIMainTabView.h"
#include "ui/panels/UICanvas.h"

namespace ember::GuideControls {

namespace {

/// By tab value − 1, as the bottom bar's template names them.
constexpr std::array<std::string_view, 6> TAB_BUTTONS = {"tabCharacter", "tabItem", "tabSkill",
                                                         "tabDoll",      "tabShop", "tabMenu"};

UIMainTabView* TabBar() {
    return Node::FindComponent<UIMainTabView>();
}

// Searches depth first: a child is tested, then everything below it, then its next sibling.
// Without withHidden a hidden child cuts off its whole subtree. The root itself is neither matched
// nor tested for being active.
Node* Below(const Node& root, std::string_view name, bool withHidden) {
    for (Node* child : root.ChildrenView()) {
        if (!withHidden && !child->ActiveSelf()) {
            continue;
        }
        if (child->Name() == name) {
            return child;
        }
        if (Node* found = Below(*child, name, withHidden)) {
            return found;
        }
    }
    return nullptr;
}

Node* AlongPath(Node& root, std::string_view path, bool withHidden) {
    Node* node = &root;
    while (node && !path.empty()) {
        const size_t slash = path.find('/');
        const std::string_view step = path.substr(0, slash);
        // A step counts as a number only if from_chars consumes all of it, so "1" picks the second
        // child while "1a" is searched as a name. The index counts hidden children too; landing on
        // one gives null unless withHidden is set.
        size_t index = 0;
        const auto [end, error] = std::from_chars(step.data(), step.data() + step.size(), index);
        if (error == std::errc{} && end == step.data() + step.size()) {
            const std::span<Node* const> children = node->ChildrenView();
            const bool shown = index < children.size() && (withHidden || children[index]->ActiveSelf());
            node = shown ? children[index] : nullptr;
        } else {
            node = Below(*node, step, withHidden);
        }
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return node;
}

}  // namespace

Node* FindBelow(const Node& root, std::string_view name) {
    return Below(root, name, false);
}

Node* FindPath(Node& root, std::string_view path) {
    return AlongPath(root, path, false);
}

Node* FindPathInLayout(Node& root, std::string_view path) {
    return AlongPath(root, path, true);
}

void PlaceFinger(Node& finger, Node& target) {
    finger.SetActive(true);
    finger.SetParent(&target, KeepPose::LOCAL);
    RectTransform& rt = RectTransform::Of(finger);
    // Keeps a layout on the target from moving the finger away from the centre set below.
    rt.SetIgnoreLayout(true);
    rt.SetPivot({0.5f, 0.5f});
    rt.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rt.SetAnchoredPosition({0, 0});
    finger.SetLocalScale(Vector3::One());
}

void Reveal(Node& control) {
    ScrollView* scroll = control.GetComponentInParent<ScrollView>();
    if (!scroll) {
        return;
    }
    const Rect shown = RectTransform::Of(scroll->GetNode()).WorldRect();
    RectTransform& rt = RectTransform::Of(control);
    const Rect place = rt.WorldRect();
    // Two opposite corners inside the area mean that the whole rectangle is inside. A control
    // larger than the area fails this and is centred.
    if (!shown.Contains(place.Min()) || !shown.Contains(place.Max())) {
        scroll->CenterOn(rt);
    }
}

Node* Within(const Component* screen, std::string_view path) {
    return screen ? FindPath(screen->GetNode(), path) : nullptr;
}

Node* Find(std::string_view name) {
    const UICanvas* canvas = UICanvas::Find();
    return canvas ? FindBelow(canvas->GetNode(), name) : nullptr;
}

Node* TabButton(MainTabType tab) {
    const UIMainTabView* bar = TabBar();
    // A tab value of 0 wraps round to the largest size_t, so the single upper bound check rejects
    // it as well.
    const auto index = static_cast<size_t>(tab) - 1;
    if (!bar || index >= TAB_BUTTONS.size()) {
        return nullptr;
    }
    return FindBelow(bar->GetNode(), TAB_BUTTONS[index]);
}

MainTabType CurrentTab() {
    const UIMainTabView* bar = TabBar();
    return bar ? bar->CurTabType() : MainTabType::NONE;
}

void OpenTab(MainTabType tab) {
    if (UIMainTabView* bar = TabBar(); bar && bar->CurTabType() != tab) {
        bar->OnTabBtnClick(tab);
    }
}

void CloseTab(MainTabType tab) {
    if (UIMainTabView* bar = TabBar(); bar && bar->CurTabType() == tab) {
        bar->OnTabBtnClick(tab);
    }
}

UINewAdventureStageBtn* StageButton(const UIAdventurePanel& panel, int index) {
    int shown = 0;
    for (const Ref<UINewAdventureStageBtn>& button : panel.World().Buttons()) {
        // The count rises only for buttons that pass the active test. With the first of three
        // hidden, index 1 gives the third.
        if (button && button->ActiveInHierarchy() && shown++ == index) {
            return button.Get();
        }
    }
    return nullptr;
}

}  // namespace ember::GuideControls
