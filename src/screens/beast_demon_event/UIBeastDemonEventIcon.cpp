/*
 * Runs the event countdown on the main screen icon and refreshes its red dot. StartTimer replaces
 * a running countdown with a new one, whose routine rewrites the text once a second and ends in
 * OnTimeUp, where the icon hides if the event has ended.
 */
#include "screens/beast_demon_event/UIBeastDemonEventIcon.h"

#include "core/singletons/CoroutineManager.h"
#include "core/time/TimeLeft.h"
#include "core/time/TimeManager.h"
#include "engine/async/Wait.h"
#include "player/models/beast_demon_event/BeastDemonEvent.h"
#include "screens/beast_demon_event/UIBeastDemonEventPopup.h"
#include "tables/wording/DurationTexts.h"
#include "ui/panels/UIPanelStackManager.h"

namespace ember {
namespace {

constexpr double TICK_SECONDS = 1;

using Player::BeastDemonEvent;

}  // namespace

REGISTER_COMPONENT(UIBeastDemonEventIcon);

void UIBeastDemonEventIcon::OnClick() {
    BeastDemonEvent::iconClickFlag = false;
    UpdateRedDot();
    PushPanel<UIBeastDemonEventPopup>();
}

/// The empty text first, so that the countdown, which ticks at once, replaces it while time is left.
void UIBeastDemonEventIcon::StartTimer() {
    _leftTimeCor.StopAndClear();
    SetLeftTimeText("");
    // An inactive icon gets neither countdown nor dot, so it has to be activated before this call.
    if (GetNode().ActiveInHierarchy()) {
        CoroutineManager::Instance().StartRoutine(
            _leftTimeCor, IeUpdateTimeText(Ref(this), BeastDemonEvent::GetRemainTime()));
        UpdateRedDot();
    }
}

void UIBeastDemonEventIcon::UpdateRedDot() {
    SetActiveRedDot(BeastDemonEvent::GetReddotState());
}

Routine UIBeastDemonEventIcon::IeUpdateTimeText(Ref<UIBeastDemonEventIcon> icon, TimeSpan endTime) {
    // endTime is the time left, not a moment. Fixing the end once keeps late ticks from adding up:
    // 90 seconds left at 12:00:00 ends at 12:01:30.
    const DateTime end = TimeManager::ServerTimeKstNow() + endTime;
    while (icon && end - TimeManager::ServerTimeKstNow() > TimeSpan::Zero()) {
        icon->SetLeftTimeText(CommonUI::TimeToStringHHMMSS(GameExtensions::GetLeftTimeSpan(end)));
        co_await WaitSeconds(TICK_SECONDS);
    }
    if (icon) {
        icon->OnTimeUp();
    }
}

void UIBeastDemonEventIcon::OnTimeUp() {
    SetLeftTimeText("");
    // This is called from the countdown's own last step, so the slot is cleared and not stopped.
    _leftTimeCor.Clear();
    if (BeastDemonEvent::IsEventEnd()) {
        SetActive(false);
    }
}

}  // namespace ember
