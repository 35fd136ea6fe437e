#include "screens/special_mission/UISpecialMissionIcon.h"

#include "core/texts/Localization.h"
#include "core/time/TimeManager.h"
#include "player/models/special_mission/SpecialMission.h"
#include "screens/special_mission/UISpecialMissionPopup.h"
#include "tables/wording/DurationTexts.h"
#include "ui/panels/UIPanelStackManager.h"

namespace ember {
namespace {

constexpr TextId TIME_UP_TEXT{21618};
constexpr double TICK_SECONDS = 1;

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
    StartTimer();
    SetActive(true);
}

void UISpecialMissionIcon::Init() {
    if (_hasInit) {
        return;
    }
    _hasInit = true;
    SetOnClick(this, &UISpecialMissionIcon::OnClick);
}

void UISpecialMissionIcon::OnEnable() {
    if (_hasInit) {
        StartTimer();
    }
}

void UISpecialMissionIcon::OnClick() {
    if (UIManagedPanel::Get<UISpecialMissionPopup>()) {
        PushPanel<UISpecialMissionPopup>();
    }
}

void UISpecialMissionIcon::StartTimer() {
    if (GetNode().ActiveInHierarchy()) {
        StartRoutine(_leftTimeCor, LeftTimeCountdown(SpecialMission::GetRemainTime()));
    }
    SetLeftTimeText(Localization::Dev(TIME_UP_TEXT));
}

void UISpecialMissionIcon::UpdateRedDot() {
    SetActiveRedDot(false);
}

Routine UISpecialMissionIcon::LeftTimeCountdown(TimeSpan timeLeft) {
    const DateTime end = TimeManager::ServerTimeKstNow() + timeLeft;
    while (true) {
        const TimeSpan left = end - TimeManager::ServerTimeKstNow();
        if (left <= TimeSpan::Zero()) {
            break;
        }
        SetLeftTimeText(CommonUI::TimeToStringHHMMSS(left));
        co_await WaitSeconds(TICK_SECONDS);
    }
    SetLeftTimeText(Localization::Dev(TIME_UP_TEXT));
    _leftTimeCor.Clear();
    if (SpecialMission::IsEventEnd()) {
        SetActive(false);
    }
}

}  // namespace ember
