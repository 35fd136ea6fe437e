/*
 * Runs timed missions against a pinned server clock, following them from the entry made for a
 * listed mission through start, progress and expiry to a reset that survives a reload. The fixture
 * supplies two missions and one adventure theme with two boss stages, then builds the entries.
 * Progress comes from the player's cleared stages, and expiry from the clock, which the tests move
 * by hand.
 */
#include "core/time/KoreanTime.h"
#include "core/time/TimeManager.h"
#include "player/records/PlayerRecords.h"
#include "player/records/TimeAttackRecords.h"
#include "player/rules/time_attack/TimeAttackRules.h"
#include "tables/rows/StageRows.h"
#include "tables/shared/MissionRows.h"
#include "tests/support/PlayerTest.h"

namespace ember {
namespace {

constexpr int64_t THEME = 91;
const DateTime NOON(2030, 1, 25, 12, 0, 0);

class TimeAttackRulesTest : public PlayerTest {
protected:
    // The member attack is set by its initializer before this body runs, so it can be used here.
    // InitTimeAttackData comes last, because it makes the entries from the mission list edited
    // above it.
    TimeAttackRulesTest() {
        TimeManager::SetServerTickByDateTime(NOON);
        Edit(shared.timeAttackMissionData, [](auto& rows) {
            rows = {{.id = 0,
                     .limitSeconds = 600,
                     .missionParams = {0, 1},
                     .missionType = vantel::RankingEventMissionType::NormalStageClear,
                     .missionValue = 2},
                    {.id = 1, .minLevel = 10, .missionParams = {0, 1}, .missionValue = 5}};
        });
        ReplaceRows(TableManager::ThemeInfoTable(), {});
        PutRows(TableManager::ThemeInfoTable(),
                {{.Id = THEME, .ThemeContentsType = ThemeContentsType::ADVENTURE}});
        PutRows(TableManager::StageInfoTable(), {{.Id = 9101, .ThemeId = THEME, .IsBossStage = true},
                                                 {.Id = 9102, .ThemeId = THEME, .IsBossStage = true}});
        attack.InitTimeAttackData();
    }

    // Dereferences without a check, so the id must have an entry: 0 or 1 after the constructor.
    UserTimeAttackData& Mission(int id) { return *attack.GetTimeAttackData(id); }

    TimeAttackRules& attack = state.TimeAttack();
};

TEST_F(TimeAttackRulesTest, EveryMissionGetsAnEntry) {
    const auto list = attack.CachedTimeAttackDataList();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_FALSE(list.front()->HasStartBefore());
    EXPECT_TRUE(attack.IsPassCondition(Mission(0)));
    // Mission 1 asks for level 10, which a new player has not reached; mission 0 sets no minimum.
    EXPECT_FALSE(attack.IsPassCondition(Mission(1)));
}

TEST_F(TimeAttackRulesTest, AMissionThatTheServerNoLongerListsTakesNoOthersPlace) {
    records.timeAttackData.dataMap = {};
    records.timeAttackData.dataMap.Set(7, {.Id = 7, .StartIsoString = GameExtensions::ToIsoString(NOON)});
    // The map was swapped behind the rules' back, so they are told before the entries are built
    // again. Entry 7 has a start time but no listed mission, and must neither show up nor push out
    // 0 or 1.
    attack.OnRecordsReplaced();
    attack.InitTimeAttackData();

    std::vector<int> listed;
    for (const UserTimeAttackData* mission : attack.CachedTimeAttackDataList()) {
        listed.push_back(mission->Id);
    }
    EXPECT_THAT(listed, testing::ElementsAre(0, 1));
}

TEST_F(TimeAttackRulesTest, AStartThatASaveHoldsAsNoTimeHasRunOutSoThatTheMissionCanBeRetried) {
    attack.UpdateTimeAttackData(0, 0, 0, "not a time", std::nullopt, false);
    // A start that cannot be parsed counts as run out. If it counted as running, the mission would
    // have no end to reach.
    EXPECT_TRUE(attack.IsExpired(Mission(0)));
}

TEST_F(TimeAttackRulesTest, ProgressIsMeasuredFromTheBase) {
    EXPECT_EQ(attack.GetProcessRate(Mission(0)), 0);
    EXPECT_FALSE(attack.IsClearMission(Mission(0)));

    records.userStageInfo.ClearStageSet.AddAll(std::vector<int64_t>{9101, 9102});
    EXPECT_TRUE(attack.IsClearMission(Mission(0)));
    // The rate is a count, not a fraction: two cleared boss stages give 2, which meets the
    // missionValue of 2.
    EXPECT_EQ(attack.GetProcessRate(Mission(0)), 2);
    EXPECT_THAT(attack.GetProgressString(Mission(0)), testing::HasSubstr("1/1"));
}

TEST_F(TimeAttackRulesTest, AMissionExpiresAtItsEndTime) {
    const std::string start = GameExtensions::ToIsoString(NOON);
    ExpectChangesMarked([&] { attack.UpdateTimeAttackData(0, 0, 0, start, std::nullopt, true); });
    EXPECT_TRUE(Mission(0).HasStartBefore());
    EXPECT_FALSE(attack.IsExpired(Mission(0)));

    // Exactly limitSeconds after the start already counts as expired. The clock is static and
    // outlives the test; the fixture's constructor sets it back to noon for the next one.
    TimeManager::SetServerTickByDateTime(NOON + TimeSpan::FromSeconds(600));
    EXPECT_TRUE(attack.IsExpired(Mission(0)));
    attack.UpdateTimeAttackData(0, 0, 1, std::string(), std::string(), true);
    // Read from a reloaded player, so the reset has to be in the saved record and not just in
    // memory.
    EXPECT_FALSE(Reloaded()->TimeAttack().GetTimeAttackData(0)->HasStartBefore());
}

}  // namespace
}  // namespace ember
