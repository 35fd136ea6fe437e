/*
 * Keeps the event icon's countdown and red dot up to date once a second, and answers its tap.
 * StartTimer launches the loop on the shared CoroutineManager, and WriteTimeText tells the loop
 * whether to go on; when the event is over it hides the icon and the loop ends. A tap opens the
 * window, names the starting time or does nothing, depending on the event's state.
 */
#include "screens/fishing_event/UIFishingEventIcon.h"

#include "core/singletons/CoroutineManager.h"
#include "core/texts/Localization.h"
#include "core/time/KoreanTime.h"
#include "core/time/TimeLeft.h"
#include "core/time/TimeManager.h"
#include "engine/async/Wait.h"
#include "player/models/fishing_event/FishingEvent.h"
#include "screens/fishing_event/UIFishingEventPanel.h"
#include "tables/wording/DurationTexts.h"
#include "ui/notices/UINoticeManager.h"
#include "ui/panels/UIPanelStackManager.h"

namespace ember {
namespace {

constexpr TextId STARTS_AT_TEXT{31971};
constexpr TextId PREPARING_TEXT{31969};
constexpr TextId CLOSING_TEXT{31970};
constexpr double TICK_SECONDS = 1;

using Player::FishingEvent;
using EventState = FishingEvent::EventState;

}  // namespace

REGISTER_COMPONENT(UIFishingEventIcon);

void UIFishingEventIcon::OnClick() {
    switch (FishingEvent::GetEventState()) {
        case EventState::InProgress:
        case EventState::Settling:
        case EventState::Closing:
            PushPanel<UIFishingEventPanel>();
            break;
        case EventState::Preparing:
            // The start is kept in Korean time and converted, so that the player reads it in local
            // time.
            UINoticeManager::ShowDefaultNotice(Localization::Dev(
                STARTS_AT_TEXT,
                GameExtensions::ConvertKSTToLocal(FishingEvent::FirstStartTime()).ToString("g")));
            break;
        case EventState::None:
            break;
    }
}

void UIFishingEventIcon::StartTimer() {
    SetLeftTimeText("");
    // Stops the loop of an earlier call first, so that repeated calls do not leave two loops
    // writing the same text.
    _leftTimeCor.StopAndClear();
    CoroutineManager::Instance().StartRoutine(_leftTimeCor, IeUpdateTimeText(Ref(this)));
    UpdateRedDot();
}

void UIFishingEventIcon::UpdateRedDot() {
    SetActiveRedDot(FishingEvent::GetReddotState());
}

Routine UIFishingEventIcon::IeUpdateTimeText(Ref<UIFishingEventIcon> icon) {
    // The dot follows the lures that the clock brings back, with no state change to tell of them.
    while (icon && icon->WriteTimeText()) {
        icon->UpdateRedDot();
        co_await WaitSeconds(TICK_SECONDS);
    }
}

bool UIFishingEventIcon::WriteTimeText() {
    const EventState state = FishingEvent::GetEventState();
    // The clock is checked as well as the state, so a finish time already reached ends the
    // countdown even if the state still names a phase.
    if (FishingEvent::FinishTime() <= TimeManager::ServerTimeKstNow() || state == EventState::None) {
        SetLeftTimeText("");
        // Runs inside the very routine this slot holds, so the slot is just emptied; the routine
        // then ends by itself on the false returned.
        _leftTimeCor.Clear();
        SetActive(false);
        return false;
    }
    switch (state) {
        case EventState::Preparing:
            SetLeftTimeText(Localization::Dev(PREPARING_TEXT) + "\n" +
                            CommonUI::TimeToStringHHMMSS(
                                GameExtensions::GetLeftTimeSpan(FishingEvent::FirstStartTime())));
            break;
        case EventState::Closing:
            SetLeftTimeText(
                Localization::Dev(CLOSING_TEXT) + "\n" +
                CommonUI::TimeToStringHHMMSS(GameExtensions::GetLeftTimeSpan(FishingEvent::FinishTime())));
            break;
        case EventState::InProgress:
        case EventState::Settling:
            SetLeftTimeText(
                CommonUI::TimeToStringHHMMSS(GameExtensions::GetLeftTimeSpan(FishingEvent::LastEndTime())));
            break;
        // Handled by the early return above; listed so that the switch names all the states.
        case EventState::None:
            break;
    }
    return true;
}

}  // namespace ember
