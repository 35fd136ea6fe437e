#pragma once

#include <string>

#include "engine/base/TimeSpan.h"

namespace ember::CommonUI {

/// The time left of an event's popup: days, hours and minutes, the minutes rounded up so the last seconds
/// still read as a minute. The rounding stays in the minutes: 59 minutes 30 seconds read as 60 minutes, not
/// as an hour.
std::string GetEventTimeLeftText(TimeSpan left);

/// The minutes part of the time left, rounded up by its seconds and never carried into the hours, as every
/// event's time left shows it.
int EventMinutesLeft(TimeSpan left);

}  // namespace ember::CommonUI
