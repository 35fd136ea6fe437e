#include "screens/hud/PopupStatusBar.h"

#include "engine/widgets/RectTransform.h"
#include "screens/hud/UIGamePanel.h"
#include "screens/hud/UITopStatusBar.h"

namespace ember::PopupStatusBar {

namespace {

UITopStatusBar* Bar() {
    UIGamePanel* panel = UIGamePanel::Find();
    return panel ? &panel->PopupTopStatusBar() : nullptr;
}

/// The main bar stacks three counters and a popup's fewer: the popup's takes the main one's height, so that
/// none of the main bar's counters shows below it.
void CoverMainBar(UIGamePanel& panel) {
    RectTransform& cover = RectTransform::Of(panel.PopupTopStatusBar().GetNode());
    LayoutElement element = cover.Element();
    element.height.min = RectTransform::Of(panel.GetTopStatusBar().GetNode()).WorldRect().height;
    cover.SetElement(element);
}

}  // namespace

void Show(const std::vector<int64_t>& itemIds) {
    UIGamePanel* panel = UIGamePanel::Find();
    if (!panel) {
        return;
    }
    panel->PopupTopStatusBar().SetUI(nullptr, /*moveToLast=*/true, itemIds);
    CoverMainBar(*panel);
}

void ShowCurrency(int64_t itemId) {
    if (itemId < 1) {
        Hide();
        return;
    }
    Show({itemId});
}

void Hide() {
    if (UITopStatusBar* bar = Bar()) {
        bar->Hide();
    }
}

}  // namespace ember::PopupStatusBar
