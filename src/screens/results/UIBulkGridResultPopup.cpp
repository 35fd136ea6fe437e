/*
 * Gives two result grids a countdown that closes them on their own. Each keeps its routine in its
 * own timerRoutine, counts in tenths of a second of real time and ends by calling its own
 * OnBackBtnClick, so a timeout and a press of the back key take the same path. The base class's
 * fill hides the time label and clears _callback, hence a timer or confirm callback is set only
 * after the fill. Both classes override OnClose without calling the base version, which leaves the
 * stored callbacks to OnBackBtnClick.
 */
#include "screens/results/UIBulkGridResultPopup.h"

#include <algorithm>
#include <cmath>

#include "core/texts/Localization.h"
#include "engine/scene/Bindings.h"
#include "engine/widgets/Text.h"
#include "screens/summon_events/SummonEventContentDraw.h"
#include "screens/summon_events/UISummonEventPanel.h"
#include "screens/thanksgiving/UIThanksGivingEventPanel.h"
#include "screens/thanksgiving/UIThanksGivingEventPanel_Draw.h"
#include "tables/ports/SharedData.h"
#include "tables/shared/EgoRows.h"
#include "tables/shared/SharedStaticDataWrapper.h"
#include "ui/panels/UIPanelStackManager.h"
#include "ui/tasks/ResultCountdown.h"

namespace ember {
namespace {

constexpr TextId CONFIRM_TEXT{7814};
// The two constants describe one tick from both sides and must change together: 0.1 seconds times
// 10 ticks makes one second.
constexpr double TICK_SECONDS = 0.1;
constexpr double TICKS_PER_SECOND = 10;

/// The countdown counts whole ticks: a float that loses a tenth at a time ends a tick late, below zero.
int TicksIn(float seconds) {
    // Rounding to the nearest tick turns 2.96 seconds into 30 ticks where a cast alone would give
    // 29; a negative time counts as 0.
    return std::max(0, static_cast<int>(std::lround(seconds * TICKS_PER_SECOND)));
}

void ShowTicks(int ticks, Ref<Text> label) {
    if (label) {
        label->SetText(ResultCountdown::SecondsLeft(static_cast<float>(ticks / TICKS_PER_SECOND)));
    }
}

/// One tick off what is left; true while some is left.
bool Tick(int& ticks, Ref<Text> label) {
    ticks = std::max(ticks - 1, 0);
    ShowTicks(ticks, label);
    return ticks > 0;
}

/// Beside the confirm word, as on every result that counts down.
void ShowCountdownLabel(Ref<Text> remainTime) {
    if (remainTime) {
        remainTime->SetActive(true);
    }
}

}  // namespace

REGISTER_COMPONENT(UIBulkGridResultPopup);
REGISTER_COMPONENT(UIBulkStageMoveResultPopup);

void UIBulkGridResultPopup::SetTimer(float seconds) {
    timerRoutine.StopAndClear();
    if (ActiveInHierarchy()) {
        StartRoutine(timerRoutine, CountDown(seconds));
    }
    ShowCountdownLabel(TextRemainTime());
}

void UIBulkGridResultPopup::StopTimer() {
    timerRoutine.StopAndClear();
    InitConfirmText();
}

Routine UIBulkGridResultPopup::CountDown(float seconds) {
    ShowCountdownLabel(TextRemainTime());
    int ticks = TicksIn(seconds);
    ShowTicks(ticks, TextRemainTime());
    // The loop waits before it counts, so even 0 seconds lasts two ticks. For 0.3 seconds the
    // label is given 0.3, 0.2, 0.1 and 0.0, and the wait after the loop leaves the zero in view
    // for one more tick, which closes the popup after about 0.4 seconds.
    do {
        co_await WaitSecondsRealtime(TICK_SECONDS);
    } while (Tick(ticks, TextRemainTime()));
    co_await WaitSecondsRealtime(TICK_SECONDS);
    // The slot lets go of this routine before the close, because OnBackBtnClick stops whatever the
    // slot still holds, and that would be the routine now running.
    timerRoutine.Clear();
    OnBackBtnClick();
}

void UIBulkGridResultPopup::OfferNoMoreDraws() {
    // The run's last results may still be in view, and there is nothing left there to stop or draw again.
    if (ActiveInHierarchy()) {
        SetActiveStopAutoButton(false);
        SetTextConfirmBtn(Localization::Dev(CONFIRM_TEXT));
    }
}

void UIBulkGridResultPopup::OnBackBtnClick() {
    StopTimer();
    UIManagedPanel::OnBackBtnClick();
    if (_callback) {
        _callback();
    }
}

void UIBulkGridResultPopup::OnClickStopAutoGacha() {
    RunOfferedStop();
    // The summon event's and the festival's draw pages are the ones that repeat on their own.
    if (const Ref<UIThanksGivingEventPanel> festival = UIManagedPanel::Get<UIThanksGivingEventPanel>();
        festival && UIPanelStackManager::Instance().Contains(*festival)) {
        festival->GetDrawPage().OnClickStopGachaBtn();
    }
    if (const Ref<UISummonEventPanel> panel = UIManagedPanel::Get<UISummonEventPanel>();
        panel && panel->IsOpen()) {
        if (auto* draw = dynamic_cast<SummonEventContentDraw*>(
                panel->GetSummonEventContentByType(vantel::SummonEventContentType::Draw))) {
            draw->SetAutoGacha(false);
        }
    }
    OnBackBtnClick();
}

// The base class runs _callback in its OnClose; here OnBackBtnClick does that, so calling the base
// version as well could run it twice.
void UIBulkGridResultPopup::OnClose() {
    StopTimer();
    ForgetStop();
}

void UIBulkStageMoveResultPopup::Bind(Bindings& b) {
    UIBulkUpgradeResultPopup::Bind(b);
    b("_goNextStageText", _goNextStageText);
}

void UIBulkStageMoveResultPopup::SetItemUI(const std::vector<DropItemData>& rewards, const std::string& title,
                                           const std::string& desc, bool isAuto,
                                           std::function<void()> onClose, float delaySeconds, bool showFx) {
    // The close action lives in onStageMove, apart from _callback, which the fill clears. The base
    // fill comes before the countdown starts, since its Prepare hides the time label that
    // CountDown shows again.
    onStageMove = std::move(onClose);
    UIBulkUpgradeResultPopup::SetItemUI(rewards, title, desc, delaySeconds, showFx, /*isNewEvent=*/true);
    _goNextStageText->SetActive(isAuto);
    timerRoutine.StopAndClear();
    if (ActiveInHierarchy()) {
        StartRoutine(timerRoutine, CountDown());
    }
}

void UIBulkStageMoveResultPopup::SetStageMoveItemUI(const std::vector<DropItemData>& rewards,
                                                    const std::string& title, const std::string& desc,
                                                    bool isAuto, float delaySeconds, bool showFx) {
    SetItemUI(
        rewards, title, desc, isAuto, [] { UIPanelStackManager::Instance().PopPanelAll(); }, delaySeconds,
        showFx);
}

Routine UIBulkStageMoveResultPopup::CountDown() {
    ShowCountdownLabel(TextRemainTime());
    int ticks = TicksIn(SharedData().egoConstData->egoResultTimeLimit);
    ShowTicks(ticks, TextRemainTime());
    do {
        co_await WaitSecondsRealtime(TICK_SECONDS);
    } while (Tick(ticks, TextRemainTime()));
    co_await WaitSecondsRealtime(TICK_SECONDS);
    timerRoutine.Clear();
    OnBackBtnClick();
}

void UIBulkStageMoveResultPopup::OnBackBtnClick() {
    // The confirm text is not restored here, as StopTimer does it for the other grid; the next
    // fill does that through Prepare.
    timerRoutine.StopAndClear();
    UIManagedPanel::OnBackBtnClick();
    if (onStageMove) {
        onStageMove();
    }
}

void UIBulkStageMoveResultPopup::OnClose() {
    timerRoutine.StopAndClear();
    ForgetStop();
}

}  // namespace ember
