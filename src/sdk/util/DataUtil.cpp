/*
 * Converts UTC hours, weekdays and ISO dates to local time, singly or inside tagged text. The tag
 * converter hands each body to `LocalTimeText`, which splits it and calls the matching function.
 */
#include "sdk/util/DataUtil.h"

#include "engine/base/Clock.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/base/Parse.h"
#include "engine/base/Regex.h"
#include "engine/base/Strings.h"

namespace ember::vantel {
namespace {

constexpr int HOURS_PER_DAY = 24;
constexpr int SATURDAY = static_cast<int>(DayOfWeek::Saturday);

/// May lie before or after the UTC day, and past the integers when a server text names an hour at their end.
int64_t ShiftedHour(int utc0Hour) {
    // Widened before the addition, so the sum cannot overflow. The cast cuts towards zero: an
    // offset of 5:30 counts as 5, and -3:30 as -3.
    return int64_t{utc0Hour} + static_cast<int64_t>(Clock::UtcOffset().TotalHours());
}

/// Absent for a kind of tag that this version does not know.
std::optional<std::string> LocalTimeText(const std::string& body, std::string_view formatWeekDay) {
    const std::vector<std::string> parts = Split(body, '_');
    // `at` throws on an empty body or a missing part, and the caller's catch then returns the
    // original text.
    switch (body.at(0)) {
        case '0':
            return ToString(DataUtil::GetLocalHour(ParseInt(parts.at(1))));
        case '1': {
            const auto [day, hour] = DataUtil::GetLocalWeekHour(ParseInt(parts.at(1)), ParseInt(parts.at(2)));
            return Format(formatWeekDay, day, hour);
        }
        case '2':
            return DataUtil::GetDateTimeByIsoString(parts.at(1)).ToString();
        default:
            return std::nullopt;
    }
}

}  // namespace

DateTime DataUtil::GetDateTimeByIsoString(std::string_view isoString) {
    return IsBlank(isoString) ? DateTime::MinValue() : DateTime::Parse(isoString).ToLocalTime();
}

int DataUtil::GetLocalHour(int utc0Hour) {
    // `%` keeps the sign, hence the second round: -3 becomes 21, and 29 becomes 5.
    return static_cast<int>((ShiftedHour(utc0Hour) % HOURS_PER_DAY + HOURS_PER_DAY) % HOURS_PER_DAY);
}

DataUtil::WeekHour DataUtil::GetLocalWeekHour(int dayOfWeek, int utc0Hour) {
    int day = dayOfWeek;
    // The hour decides whether the day moves by one, and the week wraps. At an offset of +9, day 6
    // at hour 20 gives 29, so it becomes day 0 at hour 5.
    if (const int64_t hour = ShiftedHour(utc0Hour); hour < 0) {
        day--;
    } else if (hour >= HOURS_PER_DAY) {
        day++;
    }

    if (day < 0) {
        day = SATURDAY;
    } else if (day > SATURDAY) {
        day = 0;
    }
    return {static_cast<DayOfWeek>(day), GetLocalHour(utc0Hour)};
}

std::string DataUtil::GetIsoStringTagConvertedContent(const std::string& content,
                                                      std::string_view formatWeekDay) {
    // The lazy groups end at the nearest closing tag, so two tags on a line match separately.
    static const Regex TIME_TAG(R"(<isoTime.*?>(.*?)<\/isoTime>)");
    try {
        std::string converted = content;
        for (const RegexMatch& tag : TIME_TAG.Matches(content)) {
            // A tag of an unknown kind stays in the text as it is.
            if (const auto localTime = LocalTimeText(tag.groups.at(1), formatWeekDay)) {
                converted = Replace(converted, tag.Value(), *localTime);
            }
        }
        return converted;
    } catch (const std::exception& error) {
        Log::Error(Format("A time tag cannot be read: {0}", error.what()));
        return content;
    }
}

}  // namespace ember::vantel
