#include "core/texts/Localization.h"
#include "engine/base/Clock.h"
#include "engine/base/TimeSpan.h"
#include "screens/title/UIMaintenancePopup.h"
#include "tests/support/UITest.h"
#include "ui/panels/UIPanelStackManager.h"

namespace ember {
namespace {

constexpr TextId MESSAGE_TEXT{21932};

class UIMaintenancePopupTest : public UITest {
protected:
    UIMaintenancePopupTest() {
        popup = PushPanel<UIMaintenancePopup>();
        Step();
    }

    void Set(double seconds) {
        popup->SetUI(TimeSpan::FromSeconds(seconds), [this] { ++leftPresses; }, [this] { ++rightPresses; });
        Step();
    }

    static std::string Message(std::string_view clock) { return Localization::Dev(MESSAGE_TEXT, clock); }

    bool IsHintShown() const { return popup->GetNode().FindDescendant("RetryConnect")->ActiveSelf(); }

    bool IsOpen() const { return popup && UIPanelStackManager::Instance().Contains(*popup); }

    Ref<UIMaintenancePopup> popup;
    int leftPresses = 0;
    int rightPresses = 0;
};

TEST_F(UIMaintenancePopupTest, CountsDownWholeSecondsAndThenShowsTheHint) {
    Set(1.5);
    EXPECT_EQ(WordsOf("MessageText"), Message("00:00:01"));
    EXPECT_FALSE(IsHintShown());
    StepSeconds(1);
    EXPECT_EQ(WordsOf("MessageText"), Message("00:00:00"));
    EXPECT_FALSE(IsHintShown());
    StepSeconds(1);
    EXPECT_EQ(WordsOf("MessageText"), Message("00:00:00"));
    EXPECT_TRUE(IsHintShown());
}

TEST_F(UIMaintenancePopupTest, AWholeSecondCountdownShowsTheHintAsItReachesZero) {
    Set(2);
    StepSeconds(1);
    EXPECT_EQ(WordsOf("MessageText"), Message("00:00:01"));
    EXPECT_FALSE(IsHintShown());
    StepSeconds(1);
    EXPECT_EQ(WordsOf("MessageText"), Message("00:00:00"));
    EXPECT_TRUE(IsHintShown());
}

TEST_F(UIMaintenancePopupTest, ASecondSetUIRestartsTheOneCountdown) {
    Set(3);
    Set(26 * 3600 + 3 * 60 + 9);
    EXPECT_EQ(WordsOf("MessageText"), Message("26:03:09"));
    StepSeconds(4);
    EXPECT_EQ(WordsOf("MessageText"), Message("26:03:05"));
    EXPECT_FALSE(IsHintShown());
}

// A device asleep for minutes wakes to the time left until the end, as the popup opened afresh would show.
TEST_F(UIMaintenancePopupTest, TheCountdownCountsToTheEndAcrossAJumpOfTheClock) {
    Set(10 * 60);
    WallClock().Advance(TimeSpan::FromMinutes(5));
    StepSeconds(1);
    EXPECT_EQ(WordsOf("MessageText"), Message("00:04:59"));

    WallClock().Advance(TimeSpan::FromMinutes(10));
    StepSeconds(1);
    EXPECT_EQ(WordsOf("MessageText"), Message("00:00:00"));
    EXPECT_TRUE(IsHintShown());
}

// The buttons run only the caller's actions, and the back key leaves the popup: closing it would leave the
// title with nothing to tap, as the game cannot go on during maintenance.
TEST_F(UIMaintenancePopupTest, TheButtonsAndTheBackKeyLeaveThePopupOpen) {
    Set(60);
    Tap("BtnLeft");
    Tap("BtnRight");
    EXPECT_EQ(leftPresses, 1);
    EXPECT_EQ(rightPresses, 1);
    EXPECT_TRUE(IsOpen());

    PressBack();
    Step();
    EXPECT_TRUE(IsOpen());
}

}  // namespace
}  // namespace ember
