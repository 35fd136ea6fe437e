#include "player/rules/speed_mode/SpeedModeRules.h"
#include "player/rules/stages/StageFlowServices.h"
#include "tables/rows/StageRows.h"
#include "tables/shared/PassRows.h"
#include "tests/support/PlayerTest.h"

namespace ember {
namespace {

constexpr int64_t ADVENTURE_STAGE = 9101;
constexpr int64_t RAID_STAGE = 9201;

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
        });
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

TEST_F(SpeedModeRulesTest, TheTimeDrainsByTheFixedStep) {
    played.stageId = ADVENTURE_STAGE;
    for (int frame = 0; frame < 30; ++frame) {
        speed.UpdateRemainSpeedModeTime();
    }
    EXPECT_EQ(speed.GetRemainSpeedModeTime(), 0);
    EXPECT_EQ(speed.GetGameSpeed(), 1);
}

}  // namespace
}  // namespace ember
