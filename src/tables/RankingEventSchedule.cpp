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
    const DateTime firstStart = serverOpenDate.Date().AddDays(eventRotationData.startDelayDay);
    return firstStart.AddDays(DaysInPastCycles(eventRotationData, (currentDate - firstStart).Days()));
}

}  // namespace ember::GameExtensions
