#include "tables/wording/EventTimeLeft.h"

#include "core/texts/Localization.h"

namespace ember::CommonUI {

namespace {

constexpr TextId EVENT_TIME_LEFT_TEXT{22320};

}  // namespace

std::string GetEventTimeLeftText(TimeSpan left) {
    const int minutes = left.Minutes() + (left.Seconds() > 0 ? 1 : 0);
    return Localization::Dev(EVENT_TIME_LEFT_TEXT, left.Days(), left.Hours(), minutes);
}

}  // namespace ember::CommonUI
