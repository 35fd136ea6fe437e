#include "tables/RankingEventSchedule.h"

#include "core/time/TimeManager.h"
#include "tables/ports/ServerAge.h"
#include "tables/shared/RankingEventRows.h"

namespace ember::GameExtensions {
namespace {

/// The days that whole cycles take up, of those since the first start.
int DaysInPastCycles(const vantel::RankingEventRotationData& rotation, int days) {
    const int period = rotation.eventDurationDay + rotation.eventIntervalDay;
    return rotation.isLoop && period > 0 && days > 0 ? days / period * period : 0;
}

}  // namespace

bool IsOnDurationRankingEvent(const vantel::RankingEventRotationData& target) {
    const int days =
        (TimeManager::ServerTimeKstNow() - GetServerCreatedTimeKST()).Days() - target.startDelayDay;
    return days >= 0 && days - DaysInPastCycles(target, days) < target.eventDurationDay;
}

DateTime GetStartTime(const vantel::RankingEventRotationData& eventRotationData, DateTime serverOpenDate,
                      DateTime currentDate) {
    // The server's opening comes from the server, and may lie at the calendar's end.
    const DateTime firstStart =
        serverOpenDate.Date().AddClamped(TimeSpan::FromDays(eventRotationData.startDelayDay));
    const int pastCycles = DaysInPastCycles(eventRotationData, (currentDate - firstStart).Days());
    return firstStart.AddClamped(TimeSpan::FromDays(pastCycles));
}

}  // namespace ember::GameExtensions
