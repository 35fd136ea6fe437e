#include "core/texts/Localization.h"
#include "player/ports/ResultScreens.h"
#include "screens/results/UIBulkUpgradeResultPopup.h"
#include "ui/panels/UICanvas.h"
#include "ui/panels/UIPanelStackManager.h"

namespace ember {

void ResultScreens::ShowBulkUpgradeResult(const std::vector<DropItemData>& rewards, TextId title, TextId desc,
                                          float delaySeconds) {
    // Outside the main scene there is no grid to show them in.
    if (!UICanvas::IsState()) {
        return;
    }
    if (const Ref<UIBulkUpgradeResultPopup> grid = PushPanel<UIBulkUpgradeResultPopup>()) {
        grid->SetItemUI(rewards, Localization::Dev(title), Localization::Dev(desc), delaySeconds, true, true);
    }
}

}  // namespace ember
