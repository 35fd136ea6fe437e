#pragma once

#include <string_view>

#include "engine/base/DateTime.h"

/// Times measured against the server's clock. Arguments are in Korean Standard Time unless said otherwise.
namespace ember::GameExtensions {

/// From a reading of the device's local clock to that of the server's.
DateTime ToServerTime(DateTime time);
TimeSpan ToServerSpan(int64_t tick);

/// Negative once the end has passed.
TimeSpan GetLeftTimeSpan(DateTime endTime);

/// A server record's UTC text in Korean time; an empty text, which the server sends for a moment that is not
/// pending, reads as now, and so does one that cannot be read.
DateTime KstOfUtcTextOrNow(std::string_view utcIsoString);

/// The same, but `otherwise` for an empty text or one that cannot be read.
DateTime KstOfUtcTextOr(std::string_view utcIsoString, DateTime otherwise);

/// Hours, minutes and seconds, such as 50:03:04.
std::string GetLeftTimeString(DateTime endTime);

/// Whether now lies between the two, both included; never when either is no date. Zone marks in the texts
/// are not converted.
bool IsOnDuration(std::string_view startTimeIsoString, std::string_view endTimeIsoString);

}  // namespace ember::GameExtensions

namespace ember::KvUtill {

/// How long ago, in the largest whole unit and at least a minute.
std::string GetLastUpdateStateString(DateTime lastUpdateTimeKst);

/// The same, but within the last minute a green "just now".
std::string GetUserLastUpdateStateString(DateTime lastUpdateTimeKst);

}  // namespace ember::KvUtill
