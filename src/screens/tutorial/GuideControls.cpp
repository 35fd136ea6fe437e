#include "screens/tutorial/GuideControls.h"

#include <array>

#include "engine/scene/Node.h"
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

}  // namespace

Node* FindBelow(const Node& root, std::string_view name) {
    for (Node* child : root.ChildrenView()) {
        if (!child->ActiveSelf()) {
            continue;
        }
        if (child->Name() == name) {
            return child;
        }
        if (Node* found = FindBelow(*child, name)) {
            return found;
        }
    }
    return nullptr;
}

Node* Find(std::string_view name) {
    const UICanvas* canvas = UICanvas::Find();
    return canvas ? FindBelow(canvas->GetNode(), name) : nullptr;
}

Node* TabButton(MainTabType tab) {
    const UIMainTabView* bar = TabBar();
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

}  // namespace ember::GuideControls
