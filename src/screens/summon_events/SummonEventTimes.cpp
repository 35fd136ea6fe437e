/*
 * Keeps Korean time as the common base and moves a time into the device's zone only as the last
 * step.
 */
#include "screens/summon_events/SummonEventTimes.h"

#include "core/time/KoreanTime.h"
#include "core/time/TimeManager.h"

namespace ember {
namespace {

DateTime InZone(DateTime kst, bool isLocalTime) {
    return isLocalTime ? GameExtensions::ConvertKSTToLocal(kst) : kst;
}

}  // namespace

DateTime SummonEventTimes::Now(bool isLocalTime) {
    return InZone(TimeManager::ServerTimeKstNow(), isLocalTime);
}

DateTime SummonEventTimes::Shown(const std::string& utcText, bool isLocalTime) {
    const std::optional<DateTime> utc = DateTime::TryParse(utcText);
    // Text that cannot be parsed becomes the default DateTime and is still converted.
    return InZone(GameExtensions::ConvertUtcToKST(utc.value_or(DateTime{})), isLocalTime);
}

bool SummonEventTimes::IsAnotherDay(const std::optional<DateTime>& lastCheckTime) {
    // Without an earlier load the answer is false. A load at 23:59 and a check at 00:01 Korean
    // time give true after two minutes.
    return lastCheckTime && lastCheckTime->Date() != TimeManager::ServerTimeKstNow().Date();
}

}  // namespace ember
