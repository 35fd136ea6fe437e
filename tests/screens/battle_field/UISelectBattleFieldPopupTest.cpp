#include <gtest/gtest.h>

#include <string>

#include "core/texts/Localization.h"
#include "engine/widgets/Button.h"
#include "player/models/battle_field/BattleField.h"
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

/// The selection over a scripted server; the world battle field has no season for this server.
class UISelectBattleFieldPopupTest : public PanelSessionTest<UISelectBattleFieldPopup> {
protected:
    UISelectBattleFieldPopupTest() { network->Answer(WORLD_STATUS_URL, "{}"); }

    void Open() {
        network->Answer(STATUS_URL, STATUS);
        Popup().Open();
        StepSeconds(0.5);
    }

    static void Tap(std::string_view path) {
        const Node* node = Below(path);
        ASSERT_TRUE(node) << path;
        node->GetComponent<Button>()->clicked.Emit();
    }

    static bool IsTop(const UIManagedPanel& panel) {
        return UIPanelStackManager::Instance().GetLastPanel() == &panel;
    }
};

TEST_F(UISelectBattleFieldPopupTest, TheBattleFieldSlotShowsTheDayLeftWithoutItsHours) {
    Open();
    ASSERT_TRUE(IsTop(Popup()));
    EXPECT_EQ(TextOf("_viewBattleFieldEnterSlot/_textAttackCount"), "2/3");
    EXPECT_EQ(TextOf("_viewBattleFieldEnterSlot/_textRemainTime"), "02:05");
    EXPECT_TRUE(IsShown("_viewBattleFieldEnterSlot/_goInfo"));
    EXPECT_FALSE(IsShown("_viewBattleFieldEnterSlot/_goLock"));

    Tap("_viewBattleFieldEnterSlot/_buttonRecord");
    StepSeconds(0.5);
    EXPECT_TRUE(IsTop(*UIManagedPanel::Get<UIBattleFieldRecordListPopup>()));
}

// Without the season's state the popup could not tell which field may be entered: it says so and stays shut.
TEST_F(UISelectBattleFieldPopupTest, ARefusedStatusSaysSoAndOpensNothing) {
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
    EXPECT_EQ(TextOf("_viewBattleFieldEnterSlot/_textAttackCount"), "1,500/2,000");
}

TEST_F(UISelectBattleFieldPopupTest, AWorldBattleFieldWithoutAGroupIsLockedAndItsEntryRefused) {
    Open();
    EXPECT_FALSE(IsShown("_viewWorldBattleFieldEnterSlot/_goInfo"));
    EXPECT_TRUE(IsShown("_viewWorldBattleFieldEnterSlot/_goLock"));
    EXPECT_TRUE(IsShown("_viewWorldBattleFieldEnterSlot/_goEmpty"));
    EXPECT_EQ(TextOf("_viewWorldBattleFieldEnterSlot/_textSeasonRemainTime"), "The season is not running.");

    Tap("_viewWorldBattleFieldEnterSlot/_buttonEnter");
    EXPECT_FALSE(LastNotice().empty()) << "the lock or the closed season is told";
    EXPECT_TRUE(IsTop(Popup()));
}

TEST_F(UISelectBattleFieldPopupTest, EnteringTheBattleFieldLeavesTheSelectionForTheMap) {
    Open();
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
        network->Answer(STATUS_URL, STATUS);
        network->Answer(status, R"({"successCode": 1})");
        Popup().Open();
        StepSeconds(0.5);
        EXPECT_FALSE(UIPanelStackManager::Instance().Contains(Popup())) << status;
        EXPECT_EQ(LastNotice(), "Not available right now. Try again in a moment.") << status;
    }
}

TEST_F(UISelectBattleFieldPopupTest, AMapThatTheServerWillNotLoadLeavesTheSelectionInFrontAndSaysSo) {
    Open();
    network->Answer("/battle-pass/7", R"({"successCode": 1})");
    Tap("_viewBattleFieldEnterSlot/_buttonEnter");
    StepSeconds(1);
    EXPECT_TRUE(IsTop(Popup()));
    EXPECT_EQ(LastNotice(), "Not available right now. Try again in a moment.");
}

TEST_F(UISelectBattleFieldPopupTest, TheOpenSelectionFollowsTheStatusThatTheServerGives) {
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
            Await(Player::BattleField::AsyncGetBattleFieldStatus());
        });
}

}  // namespace
}  // namespace ember
