/*
 * Exercises the FinalTower model's static calls against a user state and a network double that
 * records requests and plays prepared answers. The tests cover storing and reporting the best
 * floor, reading a slice of the ranking, and the daily count of ad plays, which depends on the
 * wall clock.
 */
#include <gtest/gtest.h>

#include "engine/base/Clock.h"
#include "player/UserInfoManager.h"
#include "player/models/final_tower/FinalTower.h"
#include "sdk/static_data/VantelStaticData.h"
#include "tests/support/SessionTest.h"
#include "tests/support/SharedTables.h"

namespace ember::Player {
namespace {

// Must equal adTryCount in the table the fixture installs.
constexpr int AD_TRIES = 2;

/// The final tower model over the user state and its two ranking calls.
class FinalTowerModelTest : public SessionTest {
protected:
    FinalTowerModelTest() {
        vantel::VantelStaticData::Get().SetShared(
            SharedTables({{"finalTowerConstData", R"({"adTryCount": 2})"}}));
    }

    UserInfoManager& user = *Make<UserInfoManager>();
};

TEST_F(FinalTowerModelTest, ABestFloorOfOneOrMoreIsStoredAndReportedToTheRanking) {
    // Floor 0 is below the lowest floor that counts, so no request may go out; the later 12 is
    // both kept and sent.
    FinalTower::SetMaxClearDungeonId(0);
    EXPECT_EQ(FinalTower::GetMaxClearDungeonId(), 0);
    EXPECT_TRUE(network->Sent().empty());

    FinalTower::SetMaxClearDungeonId(12);
    EXPECT_EQ(FinalTower::GetMaxClearDungeonId(), 12);
    ExpectLastSent("PUT /final-tower/7/global-ranking", R"({"floor":12})");
}

TEST_F(FinalTowerModelTest, ARankingSliceAsksForItsEndsAndComesBackUnchanged) {
    network->Answer("/final-tower/7/global-ranking", R"({"successCode": 3, "ranking": [{"floor": 4}]})");
    const vantel::ResponseFinalTowerRank rank = Await(FinalTower::AsyncFinalTowerRank(0, 99));
    ExpectLastSent("GET /final-tower/7/global-ranking?start=0&stop=99");
    EXPECT_EQ(rank.successCode, 3);
    ASSERT_EQ(rank.ranking.size(), 1u);
    EXPECT_EQ(rank.ranking[0].floor, 4);
}

TEST_F(FinalTowerModelTest, AdPlaysRunOutForTheDayAndComeBackTheNext) {
    EXPECT_EQ(FinalTower::GetDailyAdPlayMaxCount(), AD_TRIES);
    EXPECT_EQ(FinalTower::GetDailyAdPlayCount(), AD_TRIES);
    // The loop runs three times for two tries: the count goes 2, 1, 0, and the extra use must
    // leave it at 0 instead of -1.
    for (int play = 0; play <= AD_TRIES; ++play) {
        FinalTower::UseDailyAdPlayCount();
    }
    EXPECT_EQ(FinalTower::GetDailyAdPlayCount(), 0);

    WallClock().Advance(TimeSpan::FromDays(1));
    EXPECT_EQ(FinalTower::GetDailyAdPlayCount(), AD_TRIES);
}

}  // namespace
}  // namespace ember::Player
