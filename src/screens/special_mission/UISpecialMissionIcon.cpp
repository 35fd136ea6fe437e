/*
 * Shows a countdown on the shortcut that opens the special mission popup. Each start takes the
 * remaining time from the model anew, and OnCountdownEnd decides whether the icon stays.
 */
#include "screens/special_mission/UISpecialMissionIcon.h"

#include "core/texts/Localization.h"
#include "player/models/special_mission/SpecialMission.h"
#include "screens/special_mission/UISpecialMissionPopup.h"
#include "ui/panels/UIPanelStackManager.h"

namespace ember {
namespace {

constexpr TextId TIME_UP_TEXT{21618};

using Player::SpecialMission;

}  // namespace

REGISTER_COMPONENT(UISpecialMissionIcon);

void UISpecialMissionIcon::SetActiveIcon(bool active, bool needRedDot) {
    if (!active) {
        SetActive(false);
        return;
    }
    Init();
    SetActiveRedDot(needRedDot);
    // On a hidden icon this only sets the placeholder, and the activation below starts the
    // countdown through OnEnable.
    StartTimer();
    SetActive(true);
}

void UISpecialMissionIcon::OnEnable() {
    if (HasInit()) {
        StartTimer();
    }
}

void UISpecialMissionIcon::OnClick() {
    if (UIManagedPanel::Get<UISpecialMissionPopup>()) {
        PushPanel<UISpecialMissionPopup>();
    }
}

/// The placeholder first, so that the countdown, which ticks at once, replaces it while time is left.
void UISpecialMissionIcon::StartTimer() {
    SetLeftTimeText(Localization::Dev(TIME_UP_TEXT));
    if (GetNode().ActiveInHierarchy()) {
        RestartRoutine(_leftTimeCor, LeftTimeCountdown(SpecialMission::GetRemainTime()));
    }
}

void UISpecialMissionIcon::OnCountdownEnd() {
    SetLeftTimeText(Localization::Dev(TIME_UP_TEXT));
    // Running out of time does not hide the icon by itself; it stays with the time-up text unless
    // the event has ended too.
    if (SpecialMission::IsEventEnd()) {
        SetActive(false);
    }
}

}  // namespace ember
