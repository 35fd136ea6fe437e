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
    // The last period of the calendar ends at its last moment.
    const DateTime today = time.Date();
    int daysLeft = 1;
    switch (type) {
        case DayOffsetType::WEEK:
            daysLeft = DAYS_PER_WEEK - static_cast<int>(today.DayOfWeek());
            break;
        case DayOffsetType::MONTH:
            daysLeft = DateTime::DaysInMonth(today.Year(), today.Month()) - today.Day() + 1;
            break;
        default:
            break;
    }
    return today.AddClamped(TimeSpan::FromDays(daysLeft));
}

}  // namespace ember::Common
