/*
 * Checks the popup in which the player picks the battle field or the world battle field, each with
 * its own slot and its own status from the server. The fixture answers the world status with an
 * empty object, so that field is locked unless a test scripts something else; `Open` adds a good
 * status for the battle field and opens the popup. From there the tests press buttons by path and
 * ask the panel stack what lies on top. Refused and unanswered loads must leave the popup shut,
 * and an open popup must follow a new day or a new status without being opened again.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/texts/Localization.h"
#include "core/time/KoreanTime.h"
#include "core/time/TimeManager.h"
#include "engine/widgets/Button.h"
#include "player/models/battle_field/BattleField.h"
#include "player/models/world_battle_field/WorldBattleField.h"
#include "screens/battle_field/UIBattleFieldPanel.h"
#include "screens/battle_field/UIBattleFieldRecordListPopup.h"
#include "screens/battle_field/UISelectBattleFieldPopup.h"
#include "tests/support/Notices.h"
#include "tests/support/PanelSessionTest.h"
#include "ui/panels/UIPanelStackManager.h"

namespace ember {
namespace {

constexpr const char* STATUS_URL = "/battlefield/7";
constexpr const char* WORLD_STATUS_URL = "/world-battlefield/7/season";
/// Two of three entries and an hour, two minutes and five seconds of play left.
constexpr const char* STATUS = R"({"userStatus": {"dailyMaxPlayableCount": 3, "dailyPlayableCount": 2,
    "dailyPlayableSeconds": 3725}, "nextResetTime": "2099-01-01T00:00:00Z"})";

// The server's reset time is written in UTC, while the day turns at midnight Korean time, which is
// nine hours ahead.
constexpr int KST_OFFSET_HOURS = 9;

/// A day's status of either field, as the server gives it: three entries a day, and the day's reset.
std::string DayStatus(int entriesLeft, int secondsLeft, const std::string& reset) {
    return R"({"userStatus": {"dailyMaxPlayableCount": 3, "dailyPlayableCount": )" +
           std::to_string(entriesLeft) + R"(, "dailyPlayableSeconds": )" + std::to_string(secondsLeft) +
           R"(}, "nextResetTime": ")" + reset + R"("})";
}

/// The selection over a scripted server; the world battle field has no season for this server.
class UISelectBattleFieldPopupTest : public PanelSessionTest<UISelectBattleFieldPopup> {
protected:
    // An empty object holds no season and no group. The answer stands for each test until the test
    // scripts another for the same address.
    UISelectBattleFieldPopupTest() { network->Answer(WORLD_STATUS_URL, "{}"); }

    void Open() {
        // Must come before the popup opens, which asks for both statuses.
        network->Answer(STATUS_URL, STATUS);
        Popup().Open();
        StepSeconds(0.5);
    }

    // Raises the click at once and lets no time pass, so a caller that waits for a load or a new
    // panel has to step afterwards. A missing node ends this helper with a failure instead of a
    // null access.
    static void Tap(std::string_view path) {
        const Node* node = Below(path);
        ASSERT_TRUE(node) << path;
        node->GetComponent<Button>()->clicked.Emit();
    }

    static bool IsTop(const UIManagedPanel& panel) {
        // Panels are compared by address: the very same panel has to be on top, not one of the
        // same kind.
        return UIPanelStackManager::Instance().GetLastPanel() == &panel;
    }
};

TEST_F(UISelectBattleFieldPopupTest, TheBattleFieldSlotShowsTheDayLeftWithoutItsHours) {
    Open();
    ASSERT_TRUE(IsTop(Popup()));
    EXPECT_EQ(TextOf("_viewBattleFieldEnterSlot/_textAttackCount"), "2/3");
    // 3725 seconds are 1 hour, 2 minutes and 5 seconds; the slot shows the minutes and seconds and
    // leaves the hour out.
    EXPECT_EQ(TextOf("_viewBattleFieldEnterSlot/_textRemainTime"), "02:05");
    EXPECT_TRUE(IsShown("_viewBattleFieldEnterSlot/_goInfo"));
    EXPECT_FALSE(IsShown("_viewBattleFieldEnterSlot/_goLock"));

    Tap("_viewBattleFieldEnterSlot/_buttonRecord");
    StepSeconds(0.5);
    EXPECT_TRUE(IsTop(*UIManagedPanel::Get<UIBattleFieldRecordListPopup>()));
}

// Without the season's state the popup could not tell which field may be entered: it says so and stays shut.
TEST_F(UISelectBattleFieldPopupTest, ARefusedStatusSaysSoAndOpensNothing) {
    // The world status still gets the fixture's good answer, so the refusal of this one status is
    // enough to keep the popup shut.
    network->Answer(STATUS_URL, R"({"successCode": 1})");
    Popup().Open();
    StepSeconds(0.5);
    EXPECT_EQ(LastNotice(), "Not available right now. Try again in a moment.");
    EXPECT_FALSE(UIPanelStackManager::Instance().Contains(Popup()));
}

TEST_F(UISelectBattleFieldPopupTest, AHeapOfEntriesIsGrouped) {
    network->Answer(STATUS_URL, R"({"userStatus": {"dailyMaxPlayableCount": 2000, "dailyPlayableCount": 1500,
        "dailyPlayableSeconds": 3725}, "nextResetTime": "2099-01-01T00:00:00Z"})");
    Popup().Open();
    StepSeconds(0.5);
    // Both numbers get their thousands separator, the entries left as well as the day's maximum.
    EXPECT_EQ(TextOf("_viewBattleFieldEnterSlot/_textAttackCount"), "1,500/2,000");
}

TEST_F(UISelectBattleFieldPopupTest, AWorldBattleFieldWithoutAGroupIsLockedAndItsEntryRefused) {
    Open();
    EXPECT_FALSE(IsShown("_viewWorldBattleFieldEnterSlot/_goInfo"));
    EXPECT_TRUE(IsShown("_viewWorldBattleFieldEnterSlot/_goLock"));
    EXPECT_TRUE(IsShown("_viewWorldBattleFieldEnterSlot/_goEmpty"));
    EXPECT_EQ(TextOf("_viewWorldBattleFieldEnterSlot/_textSeasonRemainTime"), "The season is not running.");

    Tap("_viewWorldBattleFieldEnterSlot/_buttonEnter");
    // Read without a step in between: the refusal is told by the press itself and waits for no
    // answer from the server.
    EXPECT_FALSE(LastNotice().empty()) << "the lock or the closed season is told";
    EXPECT_TRUE(IsTop(Popup()));
}

TEST_F(UISelectBattleFieldPopupTest, EnteringTheBattleFieldLeavesTheSelectionForTheMap) {
    Open();
    // Entering loads these before the map is shown. Empty objects count as good answers here, in
    // contrast to a refusal, which keeps the selection in front.
    for (const char* load : {"/battle-pass/7", "/battlefield/7/detail", "/battlefield-flag/7/detail/all"}) {
        network->Answer(load, "{}");
    }
    Tap("_viewBattleFieldEnterSlot/_buttonEnter");
    StepSeconds(1);
    EXPECT_FALSE(UIPanelStackManager::Instance().Contains(Popup()));
    EXPECT_TRUE(IsTop(*UIManagedPanel::Get<UIBattleFieldPanel>()));
}

TEST_F(UISelectBattleFieldPopupTest, AStatusThatTheServerRefusesSaysSoAndOpensNothing) {
    for (const char* status : {STATUS_URL, WORLD_STATUS_URL}) {
        // The good answer is given first so that the next line can replace it. In the first turn
        // the battle field's status ends up refused; in the second it is good again and the
        // world's is refused, so each failure is tested alone.
        network->Answer(STATUS_URL, STATUS);
        network->Answer(status, R"({"successCode": 1})");
        Popup().Open();
        StepSeconds(0.5);
        EXPECT_FALSE(UIPanelStackManager::Instance().Contains(Popup())) << status;
        EXPECT_EQ(LastNotice(), "Not available right now. Try again in a moment.") << status;
    }
}

// A status lost on the way (no network here) is no more today's than a refused one.
TEST_F(UISelectBattleFieldPopupTest, AStatusThatGoesUnansweredSaysSoAndOpensNothing) {
    for (const char* status : {STATUS_URL, WORLD_STATUS_URL}) {
        network->Answer(STATUS_URL, STATUS);
        // Like the refusals above, this has to follow the good answer, or the first turn would
        // open the popup with a good status.
        network->Drop(status);
        Popup().Open();
        StepSeconds(0.5);
        EXPECT_FALSE(UIPanelStackManager::Instance().Contains(Popup())) << status;
        EXPECT_EQ(LastNotice(), "Not available right now. Try again in a moment.") << status;
    }
}

TEST_F(UISelectBattleFieldPopupTest, AMapThatTheServerWillNotLoadLeavesTheSelectionInFrontAndSaysSo) {
    Open();
    // The popup is already open with a good status, so this refusal strikes the way to the map and
    // not the selection itself.
    network->Answer("/battle-pass/7", R"({"successCode": 1})");
    Tap("_viewBattleFieldEnterSlot/_buttonEnter");
    StepSeconds(1);
    EXPECT_TRUE(IsTop(Popup()));
    EXPECT_EQ(LastNotice(), "Not available right now. Try again in a moment.");
}

// The day's entries are the server's for each day: a selection left open over the day's turn shows the new
// day's in both slots, as the selection opened afresh does.
TEST_F(UISelectBattleFieldPopupTest, ASelectionOpenAtTheDaysTurnShowsTheNewDaysEntries) {
    constexpr double SECONDS_BEFORE_MIDNIGHT = 1;
    // The login starts both fields' watch for the day's turn.
    Player::BattleField::Init(std::nullopt);
    Player::WorldBattleField::Init(std::nullopt);
    // `Date()` cuts off the time of day, so a day more and a second less gives 23:59:59 of the
    // current Korean day.
    TimeManager::SetServerTickByDateTime(
        TimeManager::ServerTimeKstNow().Date().AddDays(1).AddSeconds(-SECONDS_BEFORE_MIDNIGHT));
    // Worked out from the clock just set, so it must come after it: 23:59:59 less nine hours is
    // 14:59:59, and a second more gives 15:00:00 UTC, which is midnight in Korea.
    const std::string midnight =
        GameExtensions::ToIsoString(TimeManager::ServerTimeKstNow() - TimeSpan::FromHours(KST_OFFSET_HOURS) +
                                    TimeSpan::FromSeconds(SECONDS_BEFORE_MIDNIGHT));
    // The two fields get different entries, 2 and 1, and neither has the 3 of the new day, so a
    // slot that keeps its old numbers or takes the other field's is noticed.
    network->Answer(STATUS_URL, DayStatus(2, 3725, midnight));
    network->Answer(WORLD_STATUS_URL, DayStatus(1, 294, midnight));
    Popup().Open();
    // Half of the second before midnight is used up here, so the checks that follow still see the
    // old day.
    StepSeconds(0.5);
    ASSERT_EQ(TextOf("_viewBattleFieldEnterSlot/_textAttackCount"), "2/3");
    ASSERT_EQ(TextOf("_viewWorldBattleFieldEnterSlot/_textAttackCount"), "1/3");

    // The new day's answers have to be in place before midnight passes. Their reset lies far
    // ahead, so no second turn of the day comes into the test.
    network->Answer(STATUS_URL, DayStatus(3, 300, "2099-01-01T00:00:00Z"));
    network->Answer(WORLD_STATUS_URL, DayStatus(3, 300, "2099-01-01T00:00:00Z"));
    // Three more seconds bring the clock to about two and a half past midnight, which leaves time
    // for both statuses to be asked for and shown.
    StepSeconds(SECONDS_BEFORE_MIDNIGHT + 2);

    for (const char* slot : {"_viewBattleFieldEnterSlot", "_viewWorldBattleFieldEnterSlot"}) {
        EXPECT_EQ(TextOf(std::string(slot) + "/_textAttackCount"), "3/3") << slot;
        // 300 seconds are five minutes exactly.
        EXPECT_EQ(TextOf(std::string(slot) + "/_textRemainTime"), "05:00") << slot;
    }
}

TEST_F(UISelectBattleFieldPopupTest, TheOpenSelectionFollowsTheStatusThatTheServerGives) {
    // Shared by both functions below through their reference captures. An opening after the change
    // therefore scripts the new status; with a fixed text it would put the old one back.
    std::string status = STATUS;
    ExpectFollowsTheState(
        [&]() -> UIManagedPanel& {
            network->Answer(STATUS_URL, status);
            Popup().Open();
            StepSeconds(0.5);
            return Popup();
        },
        [&] {
            status = R"({"userStatus": {"dailyMaxPlayableCount": 3, "dailyPlayableCount": 1,
                "dailyPlayableSeconds": 3725}, "nextResetTime": "2099-01-01T00:00:00Z"})";
            network->Answer(STATUS_URL, status);
            // Asks for the status through the model and not through the popup, so the open
            // selection has to notice the change by itself.
            Await(Player::BattleField::AsyncGetBattleFieldStatus());
        });
}

}  // namespace
}  // namespace ember
