/*
 * Rounds an event's remaining time up to whole minutes first and only then splits it into days,
 * hours and minutes, so that the rounding carries.
 */
#include "tables/wording/EventTimeLeft.h"

#include "core/texts/Localization.h"

namespace ember::CommonUI {

namespace {

constexpr TextId EVENT_TIME_LEFT_TEXT{22320};

}  // namespace

std::string GetEventTimeLeftText(TimeSpan left) {
    const TimeSpan shown = EventTimeLeftInMinutes(left);
    return Localization::Dev(EVENT_TIME_LEFT_TEXT, shown.Days(), shown.Hours(), shown.Minutes());
}

TimeSpan EventTimeLeftInMinutes(TimeSpan left) {
    const int64_t wholeSeconds = left.Ticks() / TimeSpan::TICKS_PER_SECOND;
    constexpr int64_t SECONDS_PER_MINUTE = TimeSpan::TICKS_PER_MINUTE / TimeSpan::TICKS_PER_SECOND;
    // Fractions of a second are already gone, so 60.5 seconds stay 1 minute while 61 become 2. A
    // negative remainder adds nothing.
    const int64_t extra = wholeSeconds % SECONDS_PER_MINUTE > 0 ? 1 : 0;
    return TimeSpan((wholeSeconds / SECONDS_PER_MINUTE + extra) * TimeSpan::TICKS_PER_MINUTE);
}

}  // namespace ember::CommonUI
