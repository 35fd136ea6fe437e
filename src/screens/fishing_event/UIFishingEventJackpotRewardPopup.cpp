/*
 * Plays a roulette whose outcome is fixed before it stops, then hands the rewards to a result
 * popup. SetUI must come first: it stores the outcome and the rewards and wires the button. A
 * press runs StopRoulette, which starts PlayAndWait; that triggers the win or lose animation and
 * ends in ShowRewardObj, which closes this panel and opens the result. Two flags guard the path:
 * stopRoulette lets one press through, and showResult holds the back key until the result is due.
 */
#include "screens/fishing_event/UIFishingEventJackpotRewardPopup.h"

#include "core/texts/Localization.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Bindings.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Button.h"
#include "screens/fishing_event/UIFishingEventJackpotPage.h"
#include "screens/results/UIBulkUpgradeResultPopup.h"
#include "tables/mail/MailBundles.h"
#include "tables/values/DropItemData.h"
#include "ui/panels/UIPanelStackManager.h"

namespace ember {
namespace {

constexpr TextId RESULT_TITLE_TEXT{32017};
constexpr TextId WIN_TEXT{32018};
constexpr TextId LOSE_TEXT{32019};
constexpr const char* LOSE_TRIGGER = "End";
constexpr const char* WIN_TRIGGER = "End2";
/// The stop state takes over only after this wait.
constexpr double STOP_WAIT_SECONDS = 1.0;
constexpr float REWARD_DELAY_SECONDS = 0.1f;

}  // namespace

REGISTER_COMPONENT(UIFishingEventJackpotRewardPopup);

void UIFishingEventJackpotRewardPopup::Bind(Bindings& b) {
    UIManagedPanel::Bind(b);
    b("rouletteObj", rouletteObj);
    b("rouletteBtn", rouletteBtn);
}

// Resets both flags, so the same panel can serve a later draw; with stopRoulette left true every
// press would return early.
void UIFishingEventJackpotRewardPopup::SetUI(bool pIsWin, std::vector<vantel::MailBundleDto> pReward) {
    result = std::move(pReward);
    isWin = pIsWin;
    stopRoulette = false;
    showResult = false;
    rouletteObj->GetNode().SetActive(true);
    rouletteBtn->SetOnClick(this, &UIFishingEventJackpotRewardPopup::StopRoulette);
}

void UIFishingEventJackpotRewardPopup::StopRoulette() {
    if (stopRoulette) {
        return;
    }
    stopRoulette = true;
    RestartRoutine(_timeCor, PlayAndWait());
}

Routine UIFishingEventJackpotRewardPopup::PlayAndWait() {
    rouletteObj->SetTrigger(isWin ? WIN_TRIGGER : LOSE_TRIGGER);
    co_await WaitSecondsRealtime(STOP_WAIT_SECONDS);
    while (!rouletteObj->IsInTransition() && rouletteObj->NormalizedTime() < 1) {
        co_await NextFrame();
    }
    ShowRewardObj();
}

void UIFishingEventJackpotRewardPopup::ShowRewardObj() {
    showResult = true;
    // Closes this panel only because showResult was set just before; otherwise the override would
    // return and the roulette would stay open under the result.
    OnBackBtnClick();
    std::vector<DropItemData> rewards;
    for (const vantel::MailBundleDto& reward : result) {
        DropItemData shown = GameExtensions::ToDropItem(reward);
        shown.MailType = MailType::Normal;
        rewards.push_back(shown);
    }
    // A draw without rewards ends here, with the roulette closed and no result popup.
    if (rewards.empty()) {
        return;
    }
    const Ref<UIBulkUpgradeResultPopup> popup = UIManagedPanel::Get<UIBulkUpgradeResultPopup>();
    if (!popup) {
        return;
    }
    PushPanel(*popup);
    const std::string text = isWin ? Localization::Dev(WIN_TEXT, UIFishingEventJackpotPage::RateText())
                                   : Localization::Dev(LOSE_TEXT);
    popup->SetItemUI(rewards, Localization::Dev(RESULT_TITLE_TEXT), text, REWARD_DELAY_SECONDS, true, true);
}

// The roulette runs to its end: the back key waits for the result.
void UIFishingEventJackpotRewardPopup::OnBackBtnClick() {
    if (!showResult) {
        return;
    }
    UIManagedPanel::OnBackBtnClick();
}

}  // namespace ember
