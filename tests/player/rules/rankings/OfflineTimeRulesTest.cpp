/*
 * Checks how time away from the game turns into offline minutes and how their total is kept from 0
 * to 600. The clock is fixed, so a gap is made by moving the saved connection time back before the
 * refresh.
 */
#include <limits>

#include "core/time/TimeManager.h"
#include "player/rules/rankings/OfflineTimeRules.h"
#include "tests/support/PlayerTest.h"

namespace ember {
namespace {

const DateTime NOW(2030, 3, 10, 12, 0, 0);

class OfflineTimeRulesTest : public PlayerTest {
protected:
    OfflineTimeRulesTest() { TimeManager::SetServerTickByDateTime(NOW); }

    // Clears the total first, so the return value is what this one gap added.
    int MinutesCountedAfter(TimeSpan away) {
        records.userSubDataInfo.TotalOfflineTimeMin = 0;
        records.userSubDataInfo.LastConnectedGameTime = (NOW - away).Ticks();
        offline.RefreshLastConnectedGameTime();
        return offline.GetTotalOfflineTimeMin();
    }

    OfflineTimeRules& offline = state.Rule<OfflineTimeRules>();
};

TEST_F(OfflineTimeRulesTest, OnlyAGapOfMoreThanTwoMinutesCountsInWholeMinutes) {
    EXPECT_EQ(MinutesCountedAfter(TimeSpan::FromMinutes(2)), 0);
    // 150 seconds are two and a half minutes: past the threshold, and cut down to 2.
    EXPECT_EQ(MinutesCountedAfter(TimeSpan::FromSeconds(150)), 2);
    // The saved time moves to now, so a second refresh cannot count the same gap again.
    EXPECT_EQ(records.userSubDataInfo.LastConnectedGameTime, NOW.Ticks());
}

TEST_F(OfflineTimeRulesTest, TheMinutesStopAtTheLimit) {
    offline.AddTotalOfflineTimeMin(700);

    EXPECT_EQ(offline.GetTotalOfflineTimeMin(), 600);
    EXPECT_THAT(services.events, testing::ElementsAre(UIEventType::UPDATE_OFFLINE_REWARD));
}

TEST_F(OfflineTimeRulesTest, ASavedTimeOutsideItsBoundsComesBackWithinThem) {
    records.userSubDataInfo.TotalOfflineTimeMin = std::numeric_limits<int>::max();
    // Adding to INT_MAX would overflow, so the saved total must be limited first.
    offline.AddTotalOfflineTimeMin(10);
    EXPECT_EQ(offline.GetTotalOfflineTimeMin(), 600);
    records.userSubDataInfo.TotalOfflineTimeMin = -50;
    offline.AddTotalOfflineTimeMin(10);
    // The saved -50 counts as 0, giving 10 and not -40.
    EXPECT_EQ(offline.GetTotalOfflineTimeMin(), 10);
}

}  // namespace
}  // namespace ember
