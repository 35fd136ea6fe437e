/*
 * Checks when the game runs faster and how the time left for it drains and is limited. The speed
 * depends on the stage being played, the furthest adventure stage and the time left, so the
 * fixture sets all three and each test changes what it needs. Draining takes two steps in order:
 * Time::BeginFrame sets the length of the frame, then UpdateRemainSpeedModeTime subtracts it.
 */
#include <limits>

#include "engine/async/Time.h"
#include "player/rules/speed_mode/SpeedModeRules.h"
#include "player/rules/stages/StageFlowServices.h"
#include "tables/rows/StageRows.h"
#include "tables/shared/PassRows.h"
#include "tests/support/PlayerTest.h"

namespace ember {
namespace {

constexpr int64_t ADVENTURE_STAGE = 9101;
constexpr int64_t RAID_STAGE = 9201;
constexpr int SECONDS_OF_A_USE = 600;

// Stands in for the stage flow, so a test picks the current stage by assigning stageId. The
// initial 0 matches no stage row and leaves the speed at 1.
class PlayedStage : public StageFlowServices {
public:
    int64_t CurrentStageId() const override { return stageId; }

    int64_t stageId = 0;
};

class SpeedModeRulesTest : public PlayerTest {
protected:
    SpeedModeRulesTest() {
        PutRows(TableManager::ThemeInfoTable(),
                {{.Id = 91, .ThemeContentsType = ThemeContentsType::ADVENTURE},
                 {.Id = 92, .ThemeContentsType = ThemeContentsType::BOSS_RAID}});
        PutRows(TableManager::StageInfoTable(),
                {{.Id = ADVENTURE_STAGE, .ThemeId = 91}, {.Id = RAID_STAGE, .ThemeId = 92}});
        Edit(shared.seasonPassConstData, [](auto& settings) {
            settings.speedModeMinStageId = 9000;
            settings.speedValue = 1.5f;
            settings.speedModeTime = SECONDS_OF_A_USE;
            settings.maxPlayCount = 3;
        });
        // Exactly the minimum stage set above, which is enough; 8999 in the first test is one
        // short and turns the speed off.
        records.userStageInfo.LastAdventureStageId = 9000;
        speed.SetRemainSpeedModeTime(0.5f);
    }

    PlayedStage& played = services.Install<StageFlowServices, PlayedStage>();
    SpeedModeRules& speed = state.SpeedMode();
};

TEST_F(SpeedModeRulesTest, OnlySomeContentsRunFaster) {
    EXPECT_EQ(speed.GetGameSpeed(), 1);
    played.stageId = ADVENTURE_STAGE;
    EXPECT_EQ(speed.GetGameSpeed(), 1.5f);
    played.stageId = RAID_STAGE;
    EXPECT_EQ(speed.GetGameSpeed(), 1);

    played.stageId = ADVENTURE_STAGE;
    records.userStageInfo.LastAdventureStageId = 8999;
    EXPECT_EQ(speed.GetGameSpeed(), 1);
}

TEST_F(SpeedModeRulesTest, TheTimeDrainsByTheRealLengthOfEachFrame) {
    played.stageId = ADVENTURE_STAGE;
    Time::BeginFrame(0.1);
    speed.UpdateRemainSpeedModeTime();
    EXPECT_FLOAT_EQ(speed.GetRemainSpeedModeTime(), 0.4f);

    // The frame after the game stood still: the time stopped is no time spent fast.
    speed.SetRemainSpeedModeTime(100);
    // A frame of half an hour is counted as MAX_FRAME_SECONDS at most; taken in full it would use
    // up the 100 seconds at once.
    Time::BeginFrame(30 * 60);
    speed.UpdateRemainSpeedModeTime();
    EXPECT_FLOAT_EQ(speed.GetRemainSpeedModeTime(), 100 - static_cast<float>(Time::MAX_FRAME_SECONDS));

    speed.SetRemainSpeedModeTime(0.5f);
    // Three frames take 0.75 seconds from 0.5, so the last one would go below zero if the time did
    // not stop there.
    for (int frame = 0; frame < 3; ++frame) {
        Time::BeginFrame(0.25);
        speed.UpdateRemainSpeedModeTime();
    }
    EXPECT_EQ(speed.GetRemainSpeedModeTime(), 0);
    EXPECT_EQ(speed.GetGameSpeed(), 1);
}

TEST_F(SpeedModeRulesTest, ASavedTimeOrCountIsHeldToWhatAUseGives) {
    struct Case {
        float saved;
        float left;
    };
    for (const Case& c :
         {Case{std::numeric_limits<float>::infinity(), SECONDS_OF_A_USE}, Case{1e30f, SECONDS_OF_A_USE},
          Case{-5, 0}, Case{std::numeric_limits<float>::quiet_NaN(), 0}, Case{200, 200}}) {
        // Written past the setter, as a loaded save would be. The limit has to apply before the
        // subtraction: a float of 1e30 is too coarse to change by one frame and would never run
        // out. NaN reads as 0.
        records.userSubDataInfo.RemainSpeedModeTime = c.saved;
        EXPECT_EQ(speed.GetRemainSpeedModeTime(), c.left) << c.saved;
        Time::BeginFrame(TestEngine::FRAME_SECONDS);
        speed.UpdateRemainSpeedModeTime();
        const auto frameSeconds = static_cast<float>(TestEngine::FRAME_SECONDS);
        EXPECT_EQ(speed.GetRemainSpeedModeTime(), std::max(c.left - frameSeconds, 0.f)) << c.saved;
    }

    records.userSubDataInfo.SpeedModePlayCount = -100;
    EXPECT_EQ(speed.GetSpeedModePlayCount(), 0);
    // The negative count is treated as 0, so 3 uses are left and not 103.
    EXPECT_EQ(speed.GetSpeedModeRemainCount(), 3);
}

}  // namespace
}  // namespace ember
