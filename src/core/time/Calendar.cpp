#include "core/time/Calendar.h"

#include <algorithm>

namespace ember::Common {
namespace {

constexpr int DAYS_PER_WEEK = 7;

// Saved times can lie outside the dates; one before the first is simply long ago.
DateTime WithinDates(int64_t ticks) {
    return DateTime(std::clamp<int64_t>(ticks, 0, DateTime::MaxValue().Ticks()));
}

}  // namespace

DateTime GetDateTimeByMilliseconds(int64_t date) {
    return DateTime::FromUnixMilliseconds(date);
}

bool CheckDateHasChanged(int64_t lastTimeTick, int64_t curTimeTick, DayOffsetType type) {
    const DateTime last = WithinDates(lastTimeTick);
    const DateTime current = WithinDates(curTimeTick);
    const int daysPassed = (current.Date() - last.Date()).Days();

    switch (type) {
        case DayOffsetType::DAY:
            return daysPassed != 0;
        case DayOffsetType::WEEK:
            return daysPassed >= DAYS_PER_WEEK || current.DayOfWeek() < last.DayOfWeek();
        case DayOffsetType::MONTH:
            return std::pair(current.Year(), current.Month()) > std::pair(last.Year(), last.Month());
        default:
            return false;
    }
}

DateTime GetEndOfPeriod(DateTime time, DayOffsetType type) {
    const DateTime today = time.Date();
    switch (type) {
        case DayOffsetType::WEEK:
            return today.AddDays(DAYS_PER_WEEK - static_cast<int>(today.DayOfWeek()));
        case DayOffsetType::MONTH:
            return today.AddDays(1 - today.Day()).AddMonths(1);
        default:
            return today.AddDays(1);
    }
}

}  // namespace ember::Common
