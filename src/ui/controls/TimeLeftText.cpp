/*
 * Rewrites a label from the server's clock about once a second until the end time is reached.
 */
#include "ui/controls/TimeLeftText.h"

#include "core/time/TimeManager.h"
#include "engine/async/Wait.h"
#include "engine/widgets/Text.h"

namespace ember {

namespace {

constexpr double TICK_SECONDS = 1;

}  // namespace

Routine CountDownTimeLeft(Ref<Text> text, DateTime end, TimeLeftWording wording) {
    while (true) {
        // Taken from the clock on each pass, not counted down, so late wake-ups do not add up.
        const TimeSpan left = end - TimeManager::ServerTimeKstNow();
        if (left <= TimeSpan::Zero()) {
            break;
        }
        text->SetText(wording(left));
        co_await WaitSeconds(TICK_SECONDS);
    }
    text->SetText(wording(TimeSpan::Zero()));
}

}  // namespace ember
