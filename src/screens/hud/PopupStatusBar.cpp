#include "screens/hud/PopupStatusBar.h"

#include "engine/async/Ref.h"
#include "engine/scene/Node.h"
#include "screens/hud/UIGamePanel.h"
#include "screens/hud/UITopStatusBar.h"
#include "ui/panels/UICanvas.h"
#include "ui/panels/UIPanelStackManager.h"

namespace ember::PopupStatusBar {

namespace {

UIManagedPanel* PanelOf(const Component& owner) {
    return owner.GetNode().GetComponentInParent<UIManagedPanel>();
}

UITopStatusBar* Bar() {
    UIGamePanel* panel = UIGamePanel::Find();
    return panel ? &panel->PopupTopStatusBar() : nullptr;
}

/// Where the bar's frame lies in the game panel while no panel shows the bar.
struct FrameHome {
    Ref<Node> frame;
    Ref<Node> parent;
    int index = 0;
};

FrameHome& Home() {
    static FrameHome home;
    return home;
}

/// Where the frame goes: beside the popup that shows it, else on the layer over the windows.
Node* LayerFor(const Node* popup) {
    if (popup) {
        return popup->Parent();
    }
    const UICanvas* canvas = UICanvas::Find();
    return canvas ? canvas->GetLayerData(CanvasLayerType::OVER_PANEL) : nullptr;
}

/// Remembers where the frame lies in the game panel, unless it is already away from there.
void RememberHome(Node& frame) {
    FrameHome& home = Home();
    const bool isAway = home.frame.Get() == &frame && home.parent && frame.Parent() != home.parent.Get();
    if (!isAway) {
        home = {&frame, frame.Parent(), frame.SiblingIndex()};
    }
}

/// The game panel lies on the view layer, under every window: a town or laboratory window would hide the
/// bar of the popup or building in front of it. A popup's bar stands directly under the popup, over its
/// dimming, and so covers none of its controls; any other's moves above the windows, under the popups.
void Lift(UIGamePanel& panel, const UIManagedPanel* shownFor) {
    Node* frame = panel.PopupTopStatusBar().GetNode().Parent();
    if (!frame) {
        return;
    }
    Node* popup = shownFor && shownFor->Type == PanelType::Popup ? &shownFor->GetNode() : nullptr;
    Node* layer = LayerFor(popup);
    if (!layer) {
        return;
    }
    RememberHome(*frame);
    frame->SetParent(layer);
    frame->SetAsLastSibling();
    if (popup) {
        frame->SetSiblingIndex(popup->SiblingIndex());
    }
}

/// A bar that no panel shows leaves nothing of its own above the panels: a shop refused before it showed
/// anything leaves the screen below as it was.
void SendHome(UITopStatusBar& bar) {
    Node* frame = bar.GetNode().Parent();
    const FrameHome& home = Home();
    if (!frame || home.frame.Get() != frame || !home.parent) {
        return;
    }
    frame->SetParent(home.parent);
    frame->SetSiblingIndex(home.index);
}

void HideBar(UITopStatusBar& bar) {
    bar.Hide();
    bar.SetShownFor(nullptr);
    SendHome(bar);
}

/// The panel in front sets the bar; so does the one that showed it last while the bar still shows for it, as
/// under a popup that shows none of its own, since what the player sees there is that panel's bar.
bool MaySet(const Component& owner) {
    if (IsInFront(owner)) {
        return true;
    }
    const UITopStatusBar* bar = Bar();
    const UIManagedPanel* panel = PanelOf(owner);
    return bar && panel && bar->ShownFor() == panel && bar->GetNode().ActiveSelf();
}

}  // namespace

void Show(const Component& owner, const std::vector<int64_t>& itemIds) {
    UIGamePanel* panel = UIGamePanel::Find();
    if (!panel || !MaySet(owner)) {
        return;
    }
    UITopStatusBar& bar = panel->PopupTopStatusBar();
    bar.SetUI(nullptr, /*moveToLast=*/true, itemIds);
    bar.SetShownFor(PanelOf(owner));
    Lift(*panel, PanelOf(owner));
}

void ShowCurrency(const Component& owner, int64_t itemId) {
    if (itemId >= 1) {
        Show(owner, {itemId});
        return;
    }
    if (MaySet(owner)) {
        Hide(owner);
    }
}

void Hide(const Component& owner) {
    UITopStatusBar* bar = Bar();
    if (!bar) {
        return;
    }
    const UIManagedPanel* shownFor = bar->ShownFor();
    if (!shownFor || shownFor == PanelOf(owner) || IsInFront(owner)) {
        HideBar(*bar);
    }
}

bool IsInFront(const Component& owner) {
    const UIManagedPanel* panel = PanelOf(owner);
    const UIPanelStackManager* stack = UIPanelStackManager::Find();
    return !panel || !stack || stack->FrontPanel() == panel;
}

}  // namespace ember::PopupStatusBar
