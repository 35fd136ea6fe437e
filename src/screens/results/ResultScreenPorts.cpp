#include "core/texts/Localization.h"
#include "player/ports/ResultScreens.h"
#include "screens/results/UIBulkUpgradeResultPopup.h"
#include "ui/panels/UIPanelStackManager.h"

namespace ember {

void ResultScreens::ShowBulkUpgradeResult(const std::vector<DropItemData>& rewards, TextId title, TextId desc,
                                          float delaySeconds) {
    PushPanel<UIBulkUpgradeResultPopup>()->SetItemUI(rewards, Localization::Dev(title),
                                                     Localization::Dev(desc), delaySeconds, true, true);
}

}  // namespace ember
