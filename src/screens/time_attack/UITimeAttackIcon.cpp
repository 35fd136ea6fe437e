/*
 * Shows the time left of the active time attack mission on a shortcut and opens the popup when
 * pressed. Init takes the mission from the popup, keeps its end in _end and starts the countdown;
 * OnEnable uses _end to start it again when the icon comes back into view.
 */
#include "screens/time_attack/UITimeAttackIcon.h"

#include "core/texts/Localization.h"
#include "core/time/TimeLeft.h"
#include "core/time/TimeManager.h"
#include "player/records/TimeAttackRecords.h"
#include "screens/time_attack/UITimeAttackPopup.h"
#include "tables/ports/SharedData.h"
#include "tables/shared/ContentsRows.h"
#include "tables/shared/SharedStaticDataWrapper.h"
#include "tables/wording/DurationTexts.h"
#include "ui/panels/UIPanelStackManager.h"

namespace ember {
namespace {

constexpr TextId NOT_STARTED_TEXT{20971};
constexpr double TICK_SECONDS = 1;

bool IsLocked() {
    return SharedData().contentsLock->timeAttack;
}

}  // namespace

REGISTER_COMPONENT(UITimeAttackIcon);

void UITimeAttackIcon::SetActiveIcon(bool active, bool needRedDot) {
    if (!active) {
        SetActive(false);
        return;
    }
    Init();
    SetActiveRedDot(needRedDot);
}

void UITimeAttackIcon::Init() {
    SetActive(!IsLocked());
    if (IsLocked()) {
        return;
    }
    const Ref<UITimeAttackPopup> popup = UIManagedPanel::Get<UITimeAttackPopup>();
    // Init runs at many redraws, but the click handler is set just once.
    if (!_hasInit) {
        _hasInit = true;
        SetOnClick(this, &UITimeAttackIcon::OnClick);
    }
    const UserTimeAttackData* mission = popup ? popup->GetActiveTimeAttackData() : nullptr;
    if (!mission) {
        return;
    }
    SetActive(true);
    if (mission->HasStartBefore()) {
        _end = mission->GetEndTime();
        StartCountdown();
    } else {
        // Clearing _end keeps OnEnable from starting a countdown for a mission that has not begun.
        _end.reset();
        _leftTimeCor.StopAndClear();
        SetLeftTimeText(Localization::Dev(NOT_STARTED_TEXT));
    }
}

void UITimeAttackIcon::OnEnable() {
    UIShortCutBtnBase::OnEnable();
    if (_end && IsActive()) {
        StartCountdown();
    }
}

void UITimeAttackIcon::StartCountdown() {
    // An icon out of view starts no routine; _end is kept, and OnEnable starts the count later.
    if (ActiveInHierarchy()) {
        RestartRoutine(_leftTimeCor, LeftTimeCountdown(*_end));
    }
}

void UITimeAttackIcon::OnClick() {
    if (UIManagedPanel::Get<UITimeAttackPopup>()) {
        PushPanel<UITimeAttackPopup>();
        SetActiveRedDot(false);
    }
}

/// From a whole day on, the days and hours, as every other time left reads.
Routine UITimeAttackIcon::LeftTimeCountdown(DateTime end) {
    while (end > TimeManager::ServerTimeKstNow()) {
        SetLeftTimeText(CommonUI::TimeToStringHHMMSS(GameExtensions::GetLeftTimeSpan(end)));
        co_await WaitSeconds(TICK_SECONDS);
    }
    SetLeftTimeText(Localization::Dev(NOT_STARTED_TEXT));
    // With _end gone, coming back into view does not restart a finished count.
    _end.reset();
    _leftTimeCor.Clear();
}

}  // namespace ember
