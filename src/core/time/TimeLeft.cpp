/*
 * Compares times with the server clock that TimeManager keeps as an offset from the device's
 * clock. The callers' end, start and update times are Korean time, so they can be subtracted from
 * or compared with that clock directly. UTC texts from server records first pass through
 * KstOfUtcTextOr, which shifts them into Korean time.
 */
#include "core/time/TimeLeft.h"

#include "core/texts/Localization.h"
#include "core/time/KoreanTime.h"
#include "core/time/TimeManager.h"

namespace ember::GameExtensions {

DateTime ToServerTime(DateTime time) {
    // The difference already holds the step from the device's zone to Korea's, so only a local
    // reading may be passed.
    return time + TimeManager::TimeDiff();
}

TimeSpan ToServerSpan(int64_t tick) {
    return TimeSpan(tick) + TimeManager::TimeDiff();
}

TimeSpan GetLeftTimeSpan(DateTime endTime) {
    return endTime - TimeManager::ServerTimeKstNow();
}

DateTime KstOfUtcTextOrNow(std::string_view utcIsoString) {
    return KstOfUtcTextOr(utcIsoString, TimeManager::ServerTimeKstNow());
}

DateTime KstOfUtcTextOr(std::string_view utcIsoString, DateTime otherwise) {
    // A text that cannot be read names no moment either, and must not stop the screen that asks.
    const std::optional<DateTime> utc = DateTime::TryParse(utcIsoString);
    // A text of 20:00 becomes 05:00 on the next day; the fallback is returned unshifted, so it
    // must already be Korean time.
    return utc ? ConvertUtcToKST(*utc) : otherwise;
}

std::string GetLeftTimeString(DateTime endTime) {
    const TimeSpan left = GetLeftTimeSpan(endTime);
    // Days are folded into the hours, because TotalHours covers the whole span: 1 day, 2 hours and
    // 5 minutes gives 26:05:00.
    return Format("{0:00}:{1:00}:{2:00}", static_cast<int>(left.TotalHours()), left.Minutes(),
                  left.Seconds());
}

bool IsOnDuration(std::string_view startTimeIsoString, std::string_view endTimeIsoString) {
    // A table may leave a time out or garble it; that names no duration rather than stopping the caller.
    const std::optional<DateTime> start = DateTime::TryParse(startTimeIsoString);
    const std::optional<DateTime> end = DateTime::TryParse(endTimeIsoString);
    const DateTime now = TimeManager::ServerTimeKstNow();
    return start && end && *start <= now && now <= *end;
}

}  // namespace ember::GameExtensions

namespace ember::KvUtill {
namespace {

constexpr TextId JUST_NOW_TEXT{12153};
constexpr TextId MINUTES_AGO_TEXT{12154};
constexpr TextId HOURS_AGO_TEXT{12155};
constexpr TextId DAYS_AGO_TEXT{12156};

}  // namespace

std::string GetLastUpdateStateString(DateTime lastUpdateTimeKst) {
    const TimeSpan span = TimeManager::ServerTimeKstNow() - lastUpdateTimeKst;
    // Days must be tested first, as Hours holds only what is left over after whole days: 49 hours
    // has 2 days and 1 hour, and reads as 2 days.
    if (span.Days() >= 1) {
        return Localization::Dev(DAYS_AGO_TEXT, span.Days());
    }
    if (span.Hours() >= 1) {
        return Localization::Dev(HOURS_AGO_TEXT, span.Hours());
    }
    return Localization::Dev(MINUTES_AGO_TEXT, std::max(span.Minutes(), 1));
}

std::string GetUserLastUpdateStateString(DateTime lastUpdateTimeKst) {
    // TotalMinutes counts the whole span, where Minutes would be 0 at exactly two hours. A time
    // ahead of the server's clock also counts as just now.
    if ((TimeManager::ServerTimeKstNow() - lastUpdateTimeKst).TotalMinutes() >= 1) {
        return GetLastUpdateStateString(lastUpdateTimeKst);
    }
    return "<color=#26FF1B>" + Localization::Dev(JUST_NOW_TEXT) + "</color>";
}

}  // namespace ember::KvUtill
