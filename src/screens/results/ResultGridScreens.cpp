/*
 * Pushes the grid popup and fills it from the given ResultGrid, or does nothing when no popup
 * comes back.
 */
#include "screens/results/UIBulkGridResultPopup.h"
#include "screens/rewards/RewardScreens.h"
#include "ui/panels/UIPanelStackManager.h"

namespace ember {

void RewardScreens::ShowResultGrid(const ResultGrid& grid) {
    Ref<UIBulkGridResultPopup> popup = PushPanel<UIBulkGridResultPopup>();
    if (!popup) {
        return;
    }
    popup->SetItemUI(grid.rewards, grid.title, grid.desc, grid.delaySeconds, /*showFx=*/true,
                     /*isNewEvent=*/true);
    // Without words of its own the grid leaves the confirm button's text untouched.
    if (!grid.confirmBtn.empty()) {
        popup->SetTextConfirmBtn(grid.confirmBtn);
    }
}

}  // namespace ember
