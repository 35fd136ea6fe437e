/*
 * Tests which content popups get announced, when, and how often. The rules under test make the
 * decision, and the fake service at the end of the path shows nothing but records what it was
 * asked to show. Their input is the player's records, the contents lock and the server clock,
 * which a test sets before it calls the rules. World battle field popups are also remembered per
 * group, so a later call is judged against what an earlier one recorded.
 */
#include "core/time/TimeManager.h"
#include "player/rules/contents/ContentRules.h"
#include "player/rules/contents/ContentsPopupRules.h"
#include "player/rules/contents/ContentsPopupServices.h"
#include "tables/rows/MissionRows.h"
#include "tables/shared/ContentsRows.h"
#include "tests/support/PlayerTest.h"

namespace ember {
namespace {

constexpr int64_t LAST_TRAINING = 9901;
constexpr int64_t SOME_TRAINING = 9902;

const DateTime OPENING(2030, 3, 10, 20, 0, 0);

struct Popups : ContentsPopupServices {
    int inits = 0;
    std::vector<std::pair<std::vector<ContentsOpenType>, bool>>
        queued;  // The types, and whether for a window.
    int worldBattleFieldPopups = 0;
    // Tests change this id to stand for the next group, for which the popup is due again.
    int groupId = 5;

    void Init() override { ++inits; }
    void ShowContentsPopupIfNotExist(std::vector<ContensOpenData> popups, bool isWindow) override {
        std::vector<ContentsOpenType> types;
        for (const ContensOpenData& popup : popups) {
            types.push_back(popup.ContentsOpenType);
        }
        queued.emplace_back(std::move(types), isWindow);
    }
    void ShowWorldBattleFieldContentsPopup() override { ++worldBattleFieldPopups; }
    std::optional<int> WorldBattleFieldGroupId() const override { return groupId; }
    std::optional<DateTime> WorldBattleFieldOpenTime() const override { return OPENING; }
};

class ContentsPopupRulesTest : public PlayerTest {
protected:
    ContentsPopupRulesTest() {
        records.userStageInfo.LastAdventureStageId = 10999999;
        // A default lock leaves the popups switched on; the test of the switched-off case replaces
        // it.
        state.Contents().SetContentsLockData(vantel::ContentsLock{});
    }

    Popups& models = services.Install<ContentsPopupServices, Popups>();
    ContentsPopupRules& popups = state.ContentsPopups();
};

TEST_F(ContentsPopupRulesTest, TheWorldBattleFieldIsAnnouncedOncePerGroup) {
    ExpectChangesMarked([&] { popups.AddIsShowWorldBattleFieldOpenPopupList(3); });
    ExpectNoChange([&] { popups.AddIsShowWorldBattleFieldOpenPopupList(3); });

    EXPECT_TRUE(popups.GetIsShowWorldBattleFieldOpenPopupList(3));
    EXPECT_FALSE(popups.GetIsShowWorldBattleFieldOpenPopupList(4));
}

TEST_F(ContentsPopupRulesTest, ShownPopupsAndVisitedContentsAreKeptApart) {
    // Written straight into the record of shown popups, so a true answer from GetShowContents
    // would mean that the two queries read the same list.
    records.userSubDataInfo.IsShowContentsOpenPopupList = {ContentsOpenType::SOUL};

    EXPECT_TRUE(popups.GetIsShowContentsOpenPopup(ContentsOpenType::SOUL));
    EXPECT_FALSE(popups.GetShowContents(ContentsOpenType::SOUL));
}

TEST_F(ContentsPopupRulesTest, TheTutorialIsClearAtTheLastTrainingStep) {
    // The second row leaves MissionType unset, so the type of the current row decides, not the
    // mere presence of a current mission.
    PutRows(TableManager::TrainingMissionInfoTable(),
            {{.Id = LAST_TRAINING, .MissionType = TrainingMissionType::COMPLETE}, {.Id = SOME_TRAINING}});

    EXPECT_FALSE(popups.IsClearTutorial());
    records.curTrainingMission.MissionId = SOME_TRAINING;
    EXPECT_FALSE(popups.IsClearTutorial());
    records.curTrainingMission.MissionId = LAST_TRAINING;
    EXPECT_TRUE(popups.IsClearTutorial());
}

TEST_F(ContentsPopupRulesTest, NothingIsAnnouncedWhileThePopupsAreSwitchedOff) {
    // The flag works as a lock: true switches the popups off.
    state.Contents().SetContentsLockData(vantel::ContentsLock{.contentsOpenPopup = true});

    popups.InitContentsPopup();
    popups.ShowRaidContentsPopup();
    EXPECT_EQ(models.inits, 0);
    EXPECT_THAT(models.queued, testing::IsEmpty());
}

TEST_F(ContentsPopupRulesTest, TheAdventurePopupsWaitForAWindow) {
    popups.ShowRaidContentsPopup();

    ASSERT_EQ(models.queued.size(), 1);
    EXPECT_THAT(models.queued[0].first, testing::ElementsAre(ContentsOpenType::BOSS_RAID));
    EXPECT_TRUE(models.queued[0].second);
}

TEST_F(ContentsPopupRulesTest, TheWorldBattleFieldOpensOncePerGroupAtItsMinute) {
    // The late moment is tried first. Once group 5 has been announced it stays quiet anyway, and a
    // count of zero would no longer say anything about the time. One full minute after the opening
    // is already too late, while 30 seconds after it still counts.
    TimeManager::SetServerTickByDateTime(OPENING + TimeSpan::FromMinutes(1));
    popups.ShowWorldBattleFieldContentsPopupCheckOpenTime();
    EXPECT_EQ(models.worldBattleFieldPopups, 0);

    TimeManager::SetServerTickByDateTime(OPENING + TimeSpan::FromSeconds(30));
    popups.ShowWorldBattleFieldContentsPopupCheckOpenTime();
    EXPECT_EQ(models.worldBattleFieldPopups, 1);
    EXPECT_TRUE(popups.GetIsShowWorldBattleFieldOpenPopupList(5));

    // Group 5 was recorded by the timed call above, so this untimed call adds nothing.
    popups.ShowWorldBattleFieldContentsPopup();
    EXPECT_EQ(models.worldBattleFieldPopups, 1);
    models.groupId = 6;
    popups.ShowWorldBattleFieldContentsPopup();
    EXPECT_EQ(models.worldBattleFieldPopups, 2);
}

}  // namespace
}  // namespace ember
