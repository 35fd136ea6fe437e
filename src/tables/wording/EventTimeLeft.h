#pragma once

#include <string>

#include "engine/base/TimeSpan.h"

namespace ember::CommonUI {

/// The time left of an event's popup: days, hours and minutes, the minutes rounded up so the last seconds
/// still read as a minute. A rounded-up hour carries: 59 minutes 30 seconds read as 1 hour 0 minutes.
std::string GetEventTimeLeftText(TimeSpan left);

/// The time left rounded up to whole minutes by its whole seconds, as every event's time left shows it, so
/// that its parts carry into the next unit.
TimeSpan EventTimeLeftInMinutes(TimeSpan left);

}  // namespace ember::CommonUI
