/*
 * Follows daily missions through progress, claim and reset. The tests add progress, claim through
 * a small helper that hands back only success, and compare the gems held with the table rows. A
 * claim feeds another mission that counts claims, and a reset clears the day's entries so that the
 * same mission can pay again.
 */
#include "player/rules/missions/DayMissionRules.h"
#include "tables/GameVariables.h"
#include "tables/rows/MissionRows.h"
#include "tests/support/PlayerTest.h"

namespace ember {
namespace {

using enum MissionType;

constexpr int64_t GEM = GameVariables::BlueGemItemId;

class DayMissionRulesTest : public PlayerTest {
protected:
    DayMissionRulesTest() {
        PutRows(
            TableManager::MissionInfoTable(),
            {{.Id = static_cast<int64_t>(KILL_MONSTER), .Value = 10, .RewardId = GEM, .RewardValue = 20},
             {.Id = static_cast<int64_t>(CLEAR_DAY_MISSION), .Value = 1, .RewardId = GEM, .RewardValue = 5}});
    }

    bool Claim(MissionType type) {
        int64_t rewardId = 0;
        Decimal count;
        return missions.ReceiveDayMissionReward(type, rewardId, count);
    }

    DayMissionRules& missions = state.DayMissions();
};

TEST_F(DayMissionRulesTest, AMissionPaysOnceADay) {
    // No progress has been made yet, so the claim must fail without touching the records.
    ExpectNoChange([&] { EXPECT_FALSE(Claim(KILL_MONSTER)); });
    missions.AddMissionValue(KILL_MONSTER, 10);

    ExpectChangesMarked([&] { EXPECT_TRUE(Claim(KILL_MONSTER)); });
    EXPECT_EQ(CountOf(GEM), 20);
    EXPECT_TRUE(missions.IsDayMissionRewardReceived(KILL_MONSTER));
    ExpectNoChange([&] { EXPECT_FALSE(Claim(KILL_MONSTER)); });

    // The claim itself counts, and may be claimed in its turn.
    EXPECT_TRUE(missions.CanReceiveDayMissionReward(CLEAR_DAY_MISSION));
    EXPECT_TRUE(Claim(CLEAR_DAY_MISSION));
    // The monster claim counted 1, and claiming this mission counted 1 more.
    EXPECT_EQ(missions.GetDayMissionValue(CLEAR_DAY_MISSION), 2);

    missions.ResetDayMission();
    EXPECT_EQ(missions.GetDayMissionData(KILL_MONSTER), nullptr);
    // The reset also stamps the server time.
    EXPECT_EQ(records.missionResetTime, services.ServerTimeTick());
    missions.AddMissionValue(KILL_MONSTER, 10);
    EXPECT_TRUE(Claim(KILL_MONSTER));
}

}  // namespace
}  // namespace ember
