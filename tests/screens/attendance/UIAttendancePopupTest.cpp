#include <functional>

#include "core/resources/ResourceManager.h"
#include "core/time/TimeManager.h"
#include "engine/scene/Node.h"
#include "player/UserInfoManager.h"
#include "player/records/PlayerRecords.h"
#include "player/rules/attendance/AttendanceRules.h"
#include "player/rules/items/ItemRules.h"
#include "screens/attendance/UIAttendancePopup.h"
#include "screens/attendance/UIAttendancePopupSlot.h"
#include "tests/support/Flashes.h"
#include "tests/support/SharedTables.h"
#include "tests/support/UITest.h"
#include "ui/effects/UIFxRectangle.h"
#include "ui/panels/UIPanelStackManager.h"

namespace ember {
namespace {

constexpr int64_t DEFAULT_GROUP = 300;
constexpr int64_t TORCH_PASS_GROUP = 400;
constexpr int64_t FIRST_REWARD = 101;
constexpr int BOARD_DAYS = 28;
/// Long enough for the stamp to land and its highlight to appear.
constexpr double STAMP_SECONDS = 0.5;
/// Long enough for the highlight of a check-in to have passed.
constexpr double FLASH_PASSED_SECONDS = 3;

class UIAttendancePopupTest : public UITest {
protected:
    UIAttendancePopupTest() {
        UseShippedTables();
        SetNow(DateTime(2030, 3, 1, 23, 59, 0));
    }

    static void SetNow(DateTime kstTime) { TimeManager::SetServerTickByDateTime(kstTime); }

    Ref<UIAttendancePopup> Open() {
        Ref<UIAttendancePopup> popup = PushPanel<UIAttendancePopup>();
        popup->SetUI();
        return popup;
    }

    int DaysTaken(int64_t group) const {
        return user->Attendance().GetUserAttendanceInfo(group)->AttendanceDay;
    }

    /// Whether the day's slot, counted from 1, carries the highlight of a fresh check-in.
    static bool IsHighlighted(int day) {
        const Node& slots = Shown("SlotList");
        const std::vector<UIAttendancePopupSlot*> days =
            slots.GetComponentsInChildren<UIAttendancePopupSlot>();
        return !days.at(day - 1)->GetNode().GetComponentsInChildren<UIFxRectangle>().empty();
    }

    Ref<UserInfoManager> user = Make<UserInfoManager>();
};

TEST_F(UIAttendancePopupTest, OneCheckInADayPaysTheNextReward) {
    Open();
    EXPECT_EQ(WordsOf("RemainTimeText"), "You can check in today.");
    Tap("AttendanceBtn");

    EXPECT_EQ(user->Items().GetItemCount(FIRST_REWARD), 300);
    EXPECT_EQ(DaysTaken(DEFAULT_GROUP), 1);
    Shown("CheckObj");
    // The text is shared with the monthly reset of the ordeal tower: the day's board resets at midnight.
    EXPECT_TRUE(WordsOf("RemainTimeText").starts_with("Resets in "));
    StepSeconds(STAMP_SECONDS);
    EXPECT_TRUE(IsHighlighted(1));
    EXPECT_FALSE(IsHighlighted(2));

    // Once more on the same server day: refused, and nothing is paid.
    Tap("AttendanceBtn");
    EXPECT_EQ(user->Items().GetItemCount(FIRST_REWARD), 300);
    EXPECT_EQ(DaysTaken(DEFAULT_GROUP), 1);

    // A minute later it is a new day in Seoul.
    SetNow(DateTime(2030, 3, 2, 0, 0, 0));
    Tap("AttendanceBtn");
    EXPECT_EQ(DaysTaken(DEFAULT_GROUP), 2);
}

/// The highlight marks the moment of the check-in: it passes, and another board never shows it.
TEST_F(UIAttendancePopupTest, TheHighlightOfACheckInPasses) {
    Open();
    Tap("AttendanceBtn");
    StepSeconds(STAMP_SECONDS);
    EXPECT_EQ(ShownFlashes(Shown("SlotList")), 1);
    StepSeconds(FLASH_PASSED_SECONDS);
    EXPECT_EQ(ShownFlashes(Shown("SlotList")), 0) << "the day taken stays highlighted";

    // A day later: a board shown again drops the highlight at once.
    SetNow(DateTime(2030, 3, 2, 0, 0, 0));
    Tap("AttendanceBtn");
    StepSeconds(STAMP_SECONDS);
    Tap("torchTab");
    EXPECT_EQ(ShownFlashes(Shown("SlotList")), 0) << "the torch pass board shows the other board's highlight";
}

TEST_F(UIAttendancePopupTest, AFinishedBoardOrADayOffItStartsOverOnTheNextDay) {
    // A saved day below the board's first can only come from a broken save.
    for (const int saved : {BOARD_DAYS, -3}) {
        user->Attendance().ResetAttendance(DEFAULT_GROUP);
        user->Items().SetItem(FIRST_REWARD, 0);
        UserAttendanceInfo& record = *user->Attendance().GetUserAttendanceInfo(DEFAULT_GROUP);
        record.AttendanceDay = saved;
        record.LastAttendanceTimeIsoString = "2030-02-28T10:00:00";

        Open();
        EXPECT_EQ(DaysTaken(DEFAULT_GROUP), 0) << saved;
        EXPECT_THROW(Shown("CheckObj"), std::exception) << saved;

        Tap("AttendanceBtn");
        EXPECT_EQ(user->Items().GetItemCount(FIRST_REWARD), 300) << saved;
        EXPECT_EQ(DaysTaken(DEFAULT_GROUP), 1) << saved;
        PopPanel();
    }
}

TEST_F(UIAttendancePopupTest, TheTorchPassBoardWaitsForThePass) {
    Open();
    Tap("torchTab");

    EXPECT_EQ(WordsOf("RemainTimeText"), "Get the Torch Pass to open this board.");
    EXPECT_EQ(UIManagedPanel::Get<UIAttendancePopup>()->groupId(), TORCH_PASS_GROUP);
    EXPECT_FALSE(user->Attendance().CanAttendance(TORCH_PASS_GROUP));
    // Its own check-in button is hidden, and no screen sells the pass yet.
    EXPECT_THROW(Shown("AttendanceBtn"), std::exception);
    EXPECT_THROW(Shown("BuyFlamingTorchBtn"), std::exception);

    PressBack();
    EXPECT_TRUE(UIPanelStackManager::Instance().IsEmpty());
}

TEST_F(UIAttendancePopupTest, TheOpenBoardShowsWhatAFreshOpeningWouldAfterAnyChange) {
    const auto checkIn = [&](int64_t group) {
        int64_t rewardId = 0;
        Decimal rewardCount;
        user->Attendance().CheckAttendance(group, rewardId, rewardCount);
    };
    struct Change {
        const char* what;
        bool checkedInBefore;
        std::function<void()> make;
    };
    const std::vector<Change> changes = {
        {"today is checked in elsewhere", false, [&] { checkIn(DEFAULT_GROUP); }},
        {"the day turns", true, [&] { SetNow(DateTime(2030, 3, 2, 0, 0, 0)); }},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        SetNow(DateTime(2030, 3, 1, 23, 59, 0));
        user->Attendance().ResetAttendance(DEFAULT_GROUP);
        if (change.checkedInBefore) {
            checkIn(DEFAULT_GROUP);
        }
        ExpectFollowsTheState([&]() -> UIManagedPanel& { return *Open(); }, change.make);
    }
}

TEST_F(UIAttendancePopupTest, TheBoardChosenOutlastsACheckInElsewhere) {
    const Ref<UIAttendancePopup> popup = Open();
    Tap("torchTab");
    int64_t rewardId = 0;
    Decimal rewardCount;
    user->Attendance().CheckAttendance(DEFAULT_GROUP, rewardId, rewardCount);
    Step();
    EXPECT_EQ(popup->groupId(), TORCH_PASS_GROUP);
}

}  // namespace
}  // namespace ember
