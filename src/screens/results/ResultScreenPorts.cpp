/*
 * Brings up the result popups that the player rules ask for through ResultScreens. The versions
 * with a close callback get their popup from one helper, push it, then fill it and hand it the
 * callback. The countdown and stage move results also offer a stop when an automatic run is under
 * way. The first version has no callback and goes through RewardScreens instead.
 */
#include "core/texts/Localization.h"
#include "player/ports/ResultScreens.h"
#include "screens/results/AutomaticRuns.h"
#include "screens/results/UIBulkGridResultPopup.h"
#include "screens/results/UIBulkUpgradeResultPopup.h"
#include "screens/rewards/RewardScreens.h"
#include "ui/panels/UICanvas.h"
#include "ui/panels/UIPanelStackManager.h"

namespace ember {

namespace {

// Outside the main scene there is no popup: the caller's close still runs so its flow goes on.
template <typename Popup>
Ref<Popup> ResultPopupOrClose(const std::function<void()>& onClose) {
    // The panel is asked for only when the canvas is there; otherwise the ref stays empty and the
    // callers stop at it.
    Ref<Popup> popup = UICanvas::IsState() ? UIManagedPanel::Get<Popup>() : Ref<Popup>();
    // An empty std::function throws when called, so a caller without a close callback is passed
    // over.
    if (!popup && onClose) {
        onClose();
    }
    return popup;
}

}  // namespace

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
    Ref<UIBulkUpgradeResultPopup> popup = ResultPopupOrClose<UIBulkUpgradeResultPopup>(onClose);
    // The helper has already run `onClose` by now, so it must not be run again here. When there is
    // a popup the helper has left it alone, and it can be moved into the popup below.
    if (!popup) {
        return;
    }
    PushPanel(*popup);
    popup->SetItemUI(rewards, title, desc, std::move(onClose), delaySeconds, true);
}

void ResultScreens::ShowCountdownResult(const std::vector<DropItemData>& rewards, const std::string& title,
                                        const std::string& desc, float delaySeconds, float seconds,
                                        std::function<void()> onClose) {
    Ref<UIBulkGridResultPopup> popup = ResultPopupOrClose<UIBulkGridResultPopup>(onClose);
    if (!popup) {
        return;
    }
    PushPanel(*popup);
    popup->SetItemUI(rewards, title, desc, std::move(onClose), delaySeconds, true);
    popup->SetTimer(seconds);
    // The caller does not say whether the run is automatic, so it is worked out from the current
    // stage; only the soul tower's runs get the stop.
    if (AutomaticRuns::IsRunOf(ThemeContentsType::SoulTower)) {
        AutomaticRuns::OfferStop(*popup);
    }
}

void ResultScreens::ShowStageMoveResult(const std::vector<DropItemData>& rewards, const std::string& title,
                                        const std::string& desc, bool isAuto, float delaySeconds,
                                        std::function<void()> onClose) {
    Ref<UIBulkStageMoveResultPopup> popup = ResultPopupOrClose<UIBulkStageMoveResultPopup>(onClose);
    if (!popup) {
        return;
    }
    PushPanel(*popup);
    popup->SetItemUI(rewards, title, desc, isAuto, std::move(onClose), delaySeconds, true);
    // Here the caller knows, and its flag decides without a look at the stage.
    if (isAuto) {
        AutomaticRuns::OfferStop(*popup);
    }
}

}  // namespace ember
