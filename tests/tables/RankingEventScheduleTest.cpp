#include "tables/RankingEventSchedule.h"
#include "tables/shared/RankingEventRows.h"

namespace ember {
namespace {

TEST(RankingEventScheduleTest, ACycleStartsAtMidnightAfterEachWholePeriod) {
    const DateTime opening(2026, 1, 1, 15);
    vantel::RankingEventRotationData rotation;
    rotation.startDelayDay = 2;
    rotation.eventDurationDay = 5;
    rotation.eventIntervalDay = 2;
    const auto startDayOn = [&](int day) {
        return GameExtensions::GetStartTime(rotation, opening, DateTime(2026, 1, day, 12));
    };
    EXPECT_EQ(startDayOn(11), DateTime(2026, 1, 3));

    rotation.isLoop = true;
    for (const auto& [day, start] : {std::pair{1, 3}, {9, 3}, {10, 10}, {18, 17}}) {
        EXPECT_EQ(startDayOn(day), DateTime(2026, 1, start)) << day;
    }
}

TEST(RankingEventScheduleTest, AServerOpenedAtTheCalendarsEndStartsItsEventsAtItsLastMoment) {
    vantel::RankingEventRotationData rotation;
    rotation.startDelayDay = 2;
    rotation.isLoop = true;
    rotation.eventDurationDay = 5;
    rotation.eventIntervalDay = 2;
    const DateTime lastDay(9999, 12, 31, 12);
    EXPECT_EQ(GameExtensions::GetStartTime(rotation, lastDay, lastDay), DateTime::MaxValue());
    EXPECT_EQ(GameExtensions::GetStartTime(rotation, DateTime(9999, 12, 1), lastDay), DateTime(9999, 12, 31));
}

}  // namespace
}  // namespace ember
