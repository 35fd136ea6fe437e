#include "core/texts/Localization.h"
#include "player/ports/ResultScreens.h"
#include "screens/results/UIBulkGridResultPopup.h"
#include "screens/results/UIBulkUpgradeResultPopup.h"
#include "screens/rewards/RewardScreens.h"
#include "ui/panels/UICanvas.h"
#include "ui/panels/UIPanelStackManager.h"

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

void ResultScreens::ShowBulkUpgradeResult(const std::vector<DropItemData>& rewards, const std::string& title,
                                          const std::string& desc, float delaySeconds,
                                          std::function<void()> onClose) {
    Ref<UIBulkUpgradeResultPopup> popup = UICanvas::IsState()
                                              ? UIManagedPanel::Get<UIBulkUpgradeResultPopup>()
                                              : Ref<UIBulkUpgradeResultPopup>();
    if (!popup) {
        if (onClose) {
            onClose();
        }
        return;
    }
    PushPanel(*popup);
    popup->SetItemUI(rewards, title, desc, std::move(onClose), delaySeconds, true);
}

void ResultScreens::ShowCountdownResult(const std::vector<DropItemData>& rewards, const std::string& title,
                                        const std::string& desc, float delaySeconds, float seconds,
                                        std::function<void()> onClose) {
    Ref<UIBulkGridResultPopup> popup =
        UICanvas::IsState() ? UIManagedPanel::Get<UIBulkGridResultPopup>() : Ref<UIBulkGridResultPopup>();
    if (!popup) {
        if (onClose) {
            onClose();
        }
        return;
    }
    PushPanel(*popup);
    popup->SetItemUI(rewards, title, desc, std::move(onClose), delaySeconds, true);
    popup->SetTimer(seconds);
}

void ResultScreens::ShowStageMoveResult(const std::vector<DropItemData>& rewards, const std::string& title,
                                        const std::string& desc, bool isAuto, float delaySeconds,
                                        std::function<void()> onClose) {
    Ref<UIBulkStageMoveResultPopup> popup = UICanvas::IsState()
                                                ? UIManagedPanel::Get<UIBulkStageMoveResultPopup>()
                                                : Ref<UIBulkStageMoveResultPopup>();
    if (!popup) {
        if (onClose) {
            onClose();
        }
        return;
    }
    PushPanel(*popup);
    popup->SetItemUI(rewards, title, desc, isAuto, std::move(onClose), delaySeconds, true);
}

}  // namespace ember
