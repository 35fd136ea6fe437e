#include "core/time/Calendar.h"

namespace ember::Common {
namespace {

constexpr int DAYS_PER_WEEK = 7;

}  // namespace

DateTime GetDateTimeByMilliseconds(int64_t date) {
    return DateTime::FromUnixMilliseconds(date);
}

bool CheckDateHasChanged(int64_t lastTimeTick, int64_t curTimeTick, DayOffsetType type) {
    // The last time comes from a save, and only a damaged one holds a time that no date has.
    if (lastTimeTick < DateTime::MinValue().Ticks() || lastTimeTick > DateTime::MaxValue().Ticks()) {
        return type != DayOffsetType::NONE;
    }
    const DateTime last(lastTimeTick);
    const DateTime current(curTimeTick);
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
