#pragma once

#include <optional>
#include <string>

#include "engine/base/DateTime.h"

// The summon event screens show times in Korean time, or in the device's own when the player asks.
namespace ember::SummonEventTimes {

/// The server's time now, in Korean or local time.
DateTime Now(bool isLocalTime);
/// A time as the server writes it, in universal time, moved into Korean or local time.
DateTime Shown(const std::string& utcText, bool isLocalTime);
/// A page loads afresh once a Korean day: after a load on an earlier date than the server's now.
bool IsAnotherDay(const std::optional<DateTime>& lastCheckTime);

}  // namespace ember::SummonEventTimes
