#include "core/texts/Localization.h"
#include "player/ports/ResultScreens.h"
#include "screens/rewards/RewardScreens.h"
#include "ui/panels/UICanvas.h"

namespace ember {

void ResultScreens::ShowBulkUpgradeResult(const std::vector<DropItemData>& rewards, TextId title, TextId desc,
                                          float delaySeconds) {
    // Outside the main scene there is no grid to show them in.
    if (!UICanvas::IsState()) {
        return;
    }
    RewardScreens::ShowItemResults({.rewards = rewards,
                                    .title = Localization::Dev(title),
                                    .desc = Localization::Dev(desc),
                                    .delaySeconds = delaySeconds});
}

}  // namespace ember
