#include "screens/hud/PopupStatusBar.h"

#include "screens/hud/UIGamePanel.h"
#include "screens/hud/UITopStatusBar.h"

namespace ember::PopupStatusBar {

namespace {

UITopStatusBar* Bar() {
    UIGamePanel* panel = UIGamePanel::Find();
    return panel ? &panel->PopupTopStatusBar() : nullptr;
}

}  // namespace

void Show(const std::vector<int64_t>& itemIds) {
    if (UITopStatusBar* bar = Bar()) {
        bar->SetUI(nullptr, /*moveToLast=*/true, itemIds);
    }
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
