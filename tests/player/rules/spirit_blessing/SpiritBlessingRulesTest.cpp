#include "player/rules/spirit_blessing/SpiritBlessingRules.h"
#include "tables/rows/MissionRows.h"
#include "tables/shared/ContentsRows.h"
#include "tables/shared/EventRows.h"
#include "tests/support/PlayerTest.h"

namespace ember {
namespace {

constexpr int64_t FIRST = 901;
constexpr int64_t BLESSING_POINT = 902;
constexpr int64_t LATER = 903;
constexpr int64_t UNORDERED = 904;

class SpiritBlessingRulesTest : public PlayerTest {
protected:
    SpiritBlessingRulesTest() {
        PutRows(TableManager::TrainingMissionInfoTable(), {{.Id = FIRST, .MissionNo = 1},
                                                           {.Id = BLESSING_POINT, .MissionNo = 2},
                                                           {.Id = LATER, .MissionNo = 3},
                                                           {.Id = UNORDERED, .MissionNo = 9}});
        Edit(shared.tutorialOrder, [](vantel::TutorialOrder& order) { order.tutorialOrders = {1, 2, 3}; });
        Edit(shared.spiritBlessingConstData, [](vantel::SpiritBlessingConstData& data) {
            data.clearTutorialID = static_cast<int>(BLESSING_POINT);
        });
    }

    bool IsOpenDuring(int64_t missionId) {
        records.curTrainingMission.MissionId = missionId;
        return state.SpiritBlessing().SpiritBlessingTutorialClearOpen();
    }
};

TEST_F(SpiritBlessingRulesTest, TheInvitationFollowsOnlyMissionsPastItsPoint) {
    EXPECT_FALSE(IsOpenDuring(0));
    EXPECT_FALSE(IsOpenDuring(FIRST));
    EXPECT_FALSE(IsOpenDuring(BLESSING_POINT));
    EXPECT_TRUE(IsOpenDuring(LATER));
    EXPECT_FALSE(IsOpenDuring(UNORDERED));
}

TEST_F(SpiritBlessingRulesTest, AVisitToTheSettingsIsSaved) {
    ExpectChangesMarked([&] { state.SpiritBlessing().SetAttVisit(true); });
    EXPECT_TRUE(state.SpiritBlessing().GetAttVisit());
}

}  // namespace
}  // namespace ember
