#include "player/rules/contents/ContentsPopupRules.h"
#include "tables/rows/MissionRows.h"
#include "tests/support/PlayerTest.h"

namespace ember {
namespace {

constexpr int64_t LAST_TRAINING = 9901;
constexpr int64_t SOME_TRAINING = 9902;

class ContentsPopupRulesTest : public PlayerTest {
protected:
    ContentsPopupRules& popups = state.ContentsPopups();
};

TEST_F(ContentsPopupRulesTest, TheWorldBattleFieldIsAnnouncedOncePerGroup) {
    ExpectChangesMarked([&] { popups.AddIsShowWorldBattleFieldOpenPopupList(3); });
    ExpectNoChange([&] { popups.AddIsShowWorldBattleFieldOpenPopupList(3); });

    EXPECT_TRUE(popups.GetIsShowWorldBattleFieldOpenPopupList(3));
    EXPECT_FALSE(popups.GetIsShowWorldBattleFieldOpenPopupList(4));
}

TEST_F(ContentsPopupRulesTest, ShownPopupsAndVisitedContentsAreKeptApart) {
    records.userSubDataInfo.IsShowContentsOpenPopupList = {ContentsOpenType::SOUL};

    EXPECT_TRUE(popups.GetIsShowContentsOpenPopup(ContentsOpenType::SOUL));
    EXPECT_FALSE(popups.GetShowContents(ContentsOpenType::SOUL));
}

TEST_F(ContentsPopupRulesTest, TheTutorialIsClearAtTheLastTrainingStep) {
    PutRows(TableManager::TrainingMissionInfoTable(),
            {{.Id = LAST_TRAINING, .MissionType = TrainingMissionType::COMPLETE}, {.Id = SOME_TRAINING}});

    EXPECT_FALSE(popups.IsClearTutorial());
    records.curTrainingMission.MissionId = SOME_TRAINING;
    EXPECT_FALSE(popups.IsClearTutorial());
    records.curTrainingMission.MissionId = LAST_TRAINING;
    EXPECT_TRUE(popups.IsClearTutorial());
}

}  // namespace
}  // namespace ember
