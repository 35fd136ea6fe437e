/*
 * Showing an icon binds its tap once, activates it, then calls the derived icon's timer start,
 * which can use the shared countdown here.
 */
#include "screens/hud/UIEventIcon.h"

#include "core/time/TimeManager.h"
#include "engine/async/Wait.h"
#include "tables/wording/DurationTexts.h"

namespace ember {
namespace {

constexpr double TICK_SECONDS = 1;

}  // namespace

void UIEventIcon::SetActiveIcon(bool active) {
    if (!active) {
        SetActive(false);
        return;
    }
    Init();
    SetActive(true);
    StartTimer();
}

void UIEventIcon::Init() {
    if (_hasInit) {
        return;
    }
    _hasInit = true;
    SetOnClick(this, &UIEventIcon::OnClick);
}

void UIEventIcon::UpdateRedDot() {
    SetActiveRedDot(false);
}

Routine UIEventIcon::LeftTimeCountdown(TimeSpan timeLeft) {
    // The end is fixed once, so late wake-ups don't add up: 1.2 seconds into a 10-second count,
    // 8.8 remain.
    const DateTime end = TimeManager::ServerTimeKstNow() + timeLeft;
    while (true) {
        const TimeSpan left = end - TimeManager::ServerTimeKstNow();
        if (left <= TimeSpan::Zero()) {
            break;
        }
        SetLeftTimeText(CommonUI::TimeToStringHHMMSS(left));
        co_await WaitSeconds(TICK_SECONDS);
    }
    // Emptied before the hook runs, so a countdown that the hook puts in this slot isn't cleared.
    _leftTimeCor.Clear();
    OnCountdownEnd();
}

}  // namespace ember
