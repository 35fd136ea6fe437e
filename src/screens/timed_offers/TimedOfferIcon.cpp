/*
 * Keeps an offer's shortcut icon and its ticking time in step with the server clock. ShowIcon
 * turns the time left into a fixed end moment, and both the routine and OnEnable work from that
 * moment, so time spent out of view is still counted. When the end is reached the text is cleared,
 * and the derived offer decides through IsOfferOver whether the icon goes too.
 */
#include "screens/timed_offers/TimedOfferIcon.h"

#include "core/time/TimeLeft.h"
#include "core/time/TimeManager.h"
#include "tables/wording/DurationTexts.h"

namespace ember {
namespace {

constexpr double TICK_SECONDS = 1;

}  // namespace

void TimedOfferIcon::ShowIcon(bool needRedDot, TimeSpan left) {
    if (!_hasInitOnce) {
        _hasInitOnce = true;
        SetOnClick(this, &TimedOfferIcon::OnClickIcon);
    }
    SetActiveRedDot(needRedDot);
    SetActive(true);
    SetLeftTimeText("");
    // With an hour left at 12:00, `_end` is 13:00; an icon hidden from 12:20 to 12:50 comes back
    // with ten minutes.
    _end = TimeManager::ServerTimeKstNow() + left;
    StartCountdown();
}

void TimedOfferIcon::OnEnable() {
    UIShortCutBtnBase::OnEnable();
    // Without an end moment ShowIcon has not run yet, and dereferencing `_end` below needs one.
    if (!_end || !IsActive()) {
        return;
    }
    // Written here at once because the routine writes its first text only after a full tick. If
    // the end has already passed, the routine started below skips its loop, clears the text and
    // asks IsOfferOver.
    if (const TimeSpan left = GameExtensions::GetLeftTimeSpan(*_end); left > TimeSpan{}) {
        SetLeftTimeText(CommonUI::TimeToStringHHMMSS(left));
    }
    StartCountdown();
}

void TimedOfferIcon::StartCountdown() {
    if (ActiveInHierarchy()) {
        RestartRoutine(_countdownRoutine, CountdownRoutine(*_end));
    }
}

// The time shows from the first second on.
Routine TimedOfferIcon::CountdownRoutine(DateTime end) {
    while (GameExtensions::GetLeftTimeSpan(end) > TimeSpan{}) {
        co_await WaitSeconds(TICK_SECONDS);
        // The wait can run past the end; the text written then is cleared below with no frame in
        // between.
        SetLeftTimeText(CommonUI::TimeToStringHHMMSS(GameExtensions::GetLeftTimeSpan(end)));
    }
    SetLeftTimeText("");
    if (IsOfferOver()) {
        SetActive(false);
    }
}

}  // namespace ember
