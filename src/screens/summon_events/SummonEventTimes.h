#pragma once

#include <string>

#include "engine/base/DateTime.h"

// The summon event screens show times in Korean time, or in the device's own when the player asks.
namespace ember::SummonEventTimes {

/// The server's time now, in Korean or local time.
DateTime Now(bool isLocalTime);
/// A time as the server writes it, in universal time, moved into Korean or local time.
DateTime Shown(const std::string& utcText, bool isLocalTime);

}  // namespace ember::SummonEventTimes
