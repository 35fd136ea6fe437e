/*
 * Opens the training reward panel on one of its two offers.
 */
#include "screens/store/StoreNeighbours.h"
#include "screens/tutorial/UITrainingMissionInfoPanel.h"
#include "ui/panels/UIPanelStackManager.h"

namespace ember {

void OpenTutorialRewardPanel(bool isReward2, std::function<void()> onClose) {
    const Ref<UITrainingMissionInfoPanel> panel = UIManagedPanel::Get<UITrainingMissionInfoPanel>();
    if (!panel) {
        return;
    }
    // The choice of offer comes before the push, because opening reads it for the price and the
    // rewards.
    panel->SetRewardType(isReward2);
    PushPanel(*panel, {}, {.onClose = std::move(onClose)});
}

}  // namespace ember
