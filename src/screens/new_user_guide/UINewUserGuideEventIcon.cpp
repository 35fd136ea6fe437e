/*
 * Counts down the event's remaining time on a main-screen shortcut and opens the guide popup on a
 * tap. SetActiveIcon keeps the wanted visibility in _shown, hooks up the tap once and starts the
 * countdown, and OnEnable reads the same flag to start it again. When the time runs out the
 * routine empties its own slot and, if the event is over, takes the icon down.
 */
#include "screens/new_user_guide/UINewUserGuideEventIcon.h"

#include "core/time/TimeLeft.h"
#include "core/time/TimeManager.h"
#include "engine/scene/Bindings.h"
#include "engine/widgets/Image.h"
#include "player/models/new_user_guide/NewUserGuideEvent.h"
#include "screens/new_user_guide/UINewUserGuideEventPopup.h"
#include "tables/wording/DurationTexts.h"
#include "ui/panels/UIPanelStackManager.h"

namespace ember {
namespace {

using Player::NewUserGuideEvent;

constexpr double TICK_SECONDS = 1;

}  // namespace

REGISTER_COMPONENT(UINewUserGuideEventIcon);

void UINewUserGuideEventIcon::Bind(Bindings& b) {
    UIShortCutBtnBase::Bind(b);
    b("_icon", icon);
}

void UINewUserGuideEventIcon::SetActiveIcon(bool active, bool /*needRedDot*/) {
    _shown = active;
    if (!active) {
        SetActive(false);
        return;
    }
    if (!_hasInit) {
        _hasInit = true;
        SetOnClick(this, &UINewUserGuideEventIcon::OnClick);
    }
    SetActive(true);
    StartTimer();
}

// A routine started while the main screen was hidden never ran: it starts again as the screen shows.
void UINewUserGuideEventIcon::OnEnable() {
    if (_shown) {
        StartTimer();
    }
}

void UINewUserGuideEventIcon::OnClick() {
    if (UIManagedPanel::Get<UINewUserGuideEventPopup>()) {
        PushPanel<UINewUserGuideEventPopup>();
    }
}

// RestartRoutine replaces a countdown that is still running, so calls from both SetActiveIcon and
// OnEnable leave one.
void UINewUserGuideEventIcon::StartTimer() {
    SetLeftTimeText("");
    if (GetNode().ActiveInHierarchy()) {
        RestartRoutine(_leftTimeCor, LeftTimeCountdown(NewUserGuideEvent::GetRemainTime()));
    }
}

Routine UINewUserGuideEventIcon::LeftTimeCountdown(TimeSpan timeLeft) {
    // The end is fixed once and compared with server time, so late ticks do not add up.
    const DateTime end = TimeManager::ServerTimeKstNow() + timeLeft;
    while (end > TimeManager::ServerTimeKstNow()) {
        SetLeftTimeText(CommonUI::TimeToStringHHMMSS(GameExtensions::GetLeftTimeSpan(end)));
        co_await WaitSeconds(TICK_SECONDS);
    }
    SetLeftTimeText("");
    _leftTimeCor.Clear();
    if (NewUserGuideEvent::IsEventEnd()) {
        _shown = false;
        SetActive(false);
    }
}

}  // namespace ember
