#include "core/states/StateChanges.h"
#include "player/UserInfoManager.h"
#include "player/records/PlayerRecords.h"
#include "player/rules/contents/OpeningCheck.h"
#include "screens/contents/UIContentsActivate.h"
#include "session/QXVantelManager.h"
#include "tests/support/Notices.h"
#include "tests/support/SharedTables.h"
#include "tests/support/UITest.h"
#include "ui/events/EventData.h"
#include "ui/events/UIEventManager.h"

namespace ember {
namespace {

/// The second raid opens at this stage.
constexpr int64_t RAID_STAGE = OpeningStage::RAID_2;

class UIContentsActivateTest : public UITest {
protected:
    UIContentsActivateTest() {
        UseShippedTables();
        lastStageId = RAID_STAGE - 1;
        button = Show(R"(
            <Row>
              <UIContentsActivate Type="RAID_BTN_2" ActivateObj="open" DeactivateObj="locked"/>
              <Text name="open" literal="Raid"/>
              <Text name="locked" literal="Locked"/>
            </Row>)");
    }

    bool LooksOpen() const { return button->FindDescendant("open")->ActiveSelf(); }
    bool LooksLocked() const { return button->FindDescendant("locked")->ActiveSelf(); }

    Ref<QXVantelManager> session = Make<QXVantelManager>();
    Ref<UserInfoManager> user = Make<UserInfoManager>();
    int64_t& lastStageId = user->Records().userStageInfo.LastAdventureStageId;
    Node* button = nullptr;
};

TEST_F(UIContentsActivateTest, ItFollowsLevelsAndStagesThatChangeSomething) {
    EXPECT_FALSE(LooksOpen());
    EXPECT_TRUE(LooksLocked());

    lastStageId = RAID_STAGE;
    // Nothing changed for these two, so nothing is asked.
    UIEventManager::Call(UIEventType::EVENT_UPDATE_EXP,
                         UpdateUserExpEventData{.Level = 1, .UpdateLevel = false});
    UIEventManager::Call(UIEventType::EVENT_CLEAR_STAGE, ClearStageEventData{.StageId = 0});
    EXPECT_FALSE(LooksOpen());

    UIEventManager::Call(UIEventType::EVENT_CLEAR_STAGE, ClearStageEventData{.StageId = RAID_STAGE});
    EXPECT_TRUE(LooksOpen());
    EXPECT_FALSE(LooksLocked());
}

TEST_F(UIContentsActivateTest, AHiddenPartHearsNothingAndCatchesUpWhenShown) {
    button->SetActive(false);
    lastStageId = RAID_STAGE;
    UIEventManager::Call(UIEventType::EVENT_STAGE_SELECT, StageSelectEventData{.StageId = RAID_STAGE});
    EXPECT_TRUE(LooksLocked());

    button->SetActive(true);
    EXPECT_TRUE(LooksOpen());
}

TEST_F(UIContentsActivateTest, AFeatureOpenedWithoutAStageOrLevelEventShowsAtTheNextFrame) {
    // A change that leaves the feature locked redraws the lock quietly: the notice is for a tap.
    StateChanges::Note();
    Step();
    EXPECT_TRUE(LooksLocked());
    EXPECT_EQ(LastNotice(), "");

    // As a restored save or a server's answer brings the stage, with none of the three events.
    lastStageId = RAID_STAGE;
    StateChanges::Note();
    Step();
    EXPECT_TRUE(LooksOpen());
    EXPECT_FALSE(LooksLocked());
}

}  // namespace
}  // namespace ember
