#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/DateTime.h"
#include "engine/base/Errors.h"

/// Turns the times in server data into the device's local time.
namespace ember::vantel::DataUtil {

struct WeekHour {
    DayOfWeek day;
    int hour;

    bool operator==(const WeekHour&) const = default;
};

/// A text without a zone counts as UTC, and a blank one as the earliest date there is.
DateTime GetDateTimeByIsoString(std::string_view isoString);

/// These two go by the whole hours of the device's offset.
int GetLocalHour(int utc0Hour);
WeekHour GetLocalWeekHour(int dayOfWeek, int utc0Hour);

/// Replaces each <isoTime> tag around "0_hour", "1_weekday_hour" or "2_date" by its local time.
/// `formatWeekDay` takes the weekday's name and the hour. One bad tag leaves the whole text as it is.
std::string GetIsoStringTagConvertedContent(const std::string& content, std::string_view formatWeekDay);

/// Cut or filled up to the size.
template <class T>
std::vector<T> Expand(std::vector<T> array, int size, const T& defaultValue) {
    if (size < 0) {
        throw ArgumentError("An array cannot have a negative size");
    }
    array.resize(size, defaultValue);
    return array;
}

}  // namespace ember::vantel::DataUtil
