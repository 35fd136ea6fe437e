#include <gtest/gtest.h>

#include "battle/GameManager.h"
#include "player/rules/attendance/AttendanceRules.h"
#include "screens/attendance/UIAttendancePopup.h"
#include "screens/hud/UIEffectInfoPopup.h"
#include "screens/hud/UIGamePanel.h"
#include "tables/GameVariables.h"
#include "tests/support/PanelSessionTest.h"
#include "ui/panels/UIPanelStackManager.h"

namespace ember {
namespace {

/// A board not yet checked in today.
constexpr int64_t DEFAULT_ATTENDANCE_GROUP = 300;
constexpr const char* RANKING_EVENTS_URL = "/ranking-event/";
/// The check-in waits 3 s after the stage is set up, and then for the ranking events.
constexpr double CHECK_IN_DELAY_SECONDS = 3.5;
/// Longer than any request waits for its answer.
constexpr double TIME_OUT_SECONDS = 120;
constexpr double POLL_SECONDS = 1;

/// The check-in of the day, which the display opens by itself once no other screen is open.
class AttendanceOpeningTest : public PanelSessionTest<UIAttendancePopup> {
protected:
    AttendanceOpeningTest() {
        FinishTraining();
        user->Attendance().ResetAttendance(DEFAULT_ATTENDANCE_GROUP);
        Make<GameManager>();
        Step();
        GameManager::Instance().StopAllRoutines();
        BuildPopupBar();
    }

    static void SetUpTheStage() { UIGamePanel::Instance().SetUI(GameVariables::OpenAdventurePageStageId); }

    static bool IsOpen() { return UIPanelStackManager::Instance().Contains(Popup()); }
};

TEST_F(AttendanceOpeningTest, AScreenOpenedWhileTheEventsLoadKeepsTheTopUntilItCloses) {
    network->Stall(RANKING_EVENTS_URL);
    SetUpTheStage();
    StepSeconds(CHECK_IN_DELAY_SECONDS);
    ASSERT_EQ(network->Sent(RANKING_EVENTS_URL).size(), 1u);

    const Ref<UIEffectInfoPopup> effects = PushPanel<UIEffectInfoPopup>();
    ASSERT_TRUE(effects);
    StepSeconds(TIME_OUT_SECONDS);
    EXPECT_FALSE(IsOpen());
    EXPECT_EQ(UIPanelStackManager::Instance().GetLastPanel(), effects.Get());

    network->Answer(RANKING_EVENTS_URL, R"({"eventList":[]})");
    UIPanelStackManager::Instance().PopPanel();
    StepSeconds(POLL_SECONDS);
    EXPECT_TRUE(IsOpen());
}

}  // namespace
}  // namespace ember
