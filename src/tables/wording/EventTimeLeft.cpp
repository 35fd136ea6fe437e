#include "tables/wording/EventTimeLeft.h"

#include "core/texts/Localization.h"

namespace ember::CommonUI {

namespace {

constexpr TextId EVENT_TIME_LEFT_TEXT{22320};

}  // namespace

std::string GetEventTimeLeftText(TimeSpan left) {
    return Localization::Dev(EVENT_TIME_LEFT_TEXT, left.Days(), left.Hours(), EventMinutesLeft(left));
}

int EventMinutesLeft(TimeSpan left) {
    return left.Minutes() + (left.Seconds() > 0 ? 1 : 0);
}

}  // namespace ember::CommonUI
