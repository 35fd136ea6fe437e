#pragma once

#include "engine/base/DateTime.h"

/// Korean Standard Time is the clock of the backend and of every schedule. A KST time is universal time
/// plus nine hours, and keeps the universal kind.
namespace ember::GameExtensions {

DateTime ConvertUtcToKST(DateTime utcTime);
DateTime ConvertLocalToKST(DateTime localTime);
DateTime ConvertKSTToLocal(DateTime kstTime);

/// How far the device's zone is ahead of Korea's.
double GetKoreaLocalTimeDifferenceInHours();

/// ISO 8601 that keeps the time's kind. Ticks have no kind, and so get no zone.
std::string ToIsoString(DateTime time);
std::string TickToIsoString(int64_t tick);
DateTime TickToDateTime(int64_t tick);

/// Throws `ParseError`.
DateTime ToDateTime(std::string_view isoString);

/// The local hour and minute.
std::string ToSimpleChatTime(DateTime time);

}  // namespace ember::GameExtensions
