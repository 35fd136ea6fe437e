/*
 * Moves times between universal, device-local and Korean time by one fixed offset, and turns them
 * into text and back.
 */
#include "core/time/KoreanTime.h"

#include "engine/base/Clock.h"

namespace ember::GameExtensions {
namespace {

constexpr TimeSpan KST_OFFSET = TimeSpan::FromHours(9);

}  // namespace

DateTime ConvertUtcToKST(DateTime utcTime) {
    // Server and saved times may lie at either end of the calendar.
    return utcTime.AddClamped(KST_OFFSET);
}

DateTime ConvertLocalToKST(DateTime localTime) {
    return ConvertUtcToKST(localTime.ToUniversalTime());
}

DateTime ConvertKSTToLocal(DateTime kstTime) {
    // The offset comes off before the time is marked universal, since ToLocalTime converts from
    // that kind: 09:00 KST is 00:00 UTC, shown as 02:00 on a device at UTC+2.
    return kstTime.AddClamped(-KST_OFFSET).WithKind(DateTimeKind::Utc).ToLocalTime();
}

double GetKoreaLocalTimeDifferenceInHours() {
    // A device at UTC+1 gives -8.
    return (Clock::UtcOffset() - KST_OFFSET).TotalHours();
}

std::string ToIsoString(DateTime time) {
    return time.ToString("o");
}

std::string TickToIsoString(int64_t tick) {
    return ToIsoString(TickToDateTime(tick));
}

DateTime TickToDateTime(int64_t tick) {
    return DateTime(tick);
}

DateTime ToDateTime(std::string_view isoString) {
    return DateTime::Parse(isoString);
}

std::string ToSimpleChatTime(DateTime time) {
    return time.ToLocalTime().ToString("t");
}

}  // namespace ember::GameExtensions
