#pragma once

#include "core/time/DayOffsetType.h"
#include "engine/base/DateTime.h"

namespace ember::Common {

/// The universal time that many milliseconds after the start of 1970.
DateTime GetDateTimeByMilliseconds(int64_t date);

/// Whether a new day, week or month has begun between the two times. A day also changes going backwards.
bool CheckDateHasChanged(int64_t lastTimeTick, int64_t curTimeTick, DayOffsetType type);

/// The midnight at which the day, week or month that holds `time` ends; the calendar's last moment for its
/// last period.
DateTime GetEndOfPeriod(DateTime time, DayOffsetType type);

}  // namespace ember::Common
