/*
 * Drives the time attack popup and its shortcut icon through a test session whose wall clock can
 * be moved, checking how missions start, expire, pay and follow one another. The base fixture
 * installs the mission tables, then fills the mail bundle cache and the user's time attack data;
 * derived fixtures swap the tables or add the icon. A test brings a mission into the wanted state
 * by using the popup or by writing the user's data before opening it, then steps the session so
 * that taps and clock jumps reach the widgets. The missions' progress lives in the user's data and
 * not in the popup, so it carries over from one opening to the next.
 */
#include <gtest/gtest.h>

#include "core/time/TimeManager.h"
#include "engine/base/Clock.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "player/records/TimeAttackRecords.h"
#include "player/rules/equipment/EquipmentRules.h"
#include "player/rules/items/ItemRules.h"
#include "player/rules/stages/StageRules.h"
#include "player/rules/time_attack/TimeAttackRules.h"
#include "player/save/SaveLoadManager.h"
#include "screens/items/UIItemSlot.h"
#include "screens/results/UIBulkUpgradeResultPopup.h"
#include "screens/time_attack/UITimeAttackIcon.h"
#include "screens/time_attack/UITimeAttackPopup.h"
#include "tables/GameVariables.h"
#include "tables/StageKinds.h"
#include "tables/TableManager.h"
#include "tables/mail/MailbundleManager.h"
#include "tables/ports/SharedData.h"
#include "tables/rows/StageRows.h"
#include "tables/shared/SharedStaticDataWrapper.h"
#include "tests/support/Flashes.h"
#include "tests/support/Notices.h"
#include "tests/support/PanelSessionTest.h"
#include "tests/support/ShownUpgrades.h"
#include "ui/panels/UIPanelStackManager.h"

namespace ember {
namespace {

// Also stepped after a jump of the wall clock, to let the shown time catch up.
constexpr double OPEN_SECONDS = 1;
// What mission 0 must pay through its mail bundle 246; the tests compare the gem count before and
// after.
constexpr int64_t FIRST_REWARD_GEMS = 500;

/// Two missions open to anyone: the first is cleared by the first stage, the second asks for far more, and
/// it runs for a little over a day.
const vantel::ShippedSharedTables::JsonByKey MISSIONS = {
    {"timeAttackMissionData", R"([
        {"id": 0, "limitSeconds": 3600, "mailBundleIds": [246], "missionType": 1, "missionValue": 1,
         "missionParams": [0, 0], "nameFormLmk": 978110},
        {"id": 1, "limitSeconds": 90030, "mailBundleIds": [247], "missionType": 1, "missionValue": 500,
         "missionParams": [0, 0], "nameFormLmk": 978110}])"},
};

class UITimeAttackPopupTest : public PanelSessionTest<UITimeAttackPopup> {
protected:
    // Derived fixtures pass their own tables here, because the rows must be in place before the
    // body below reads them.
    explicit UITimeAttackPopupTest(const vantel::ShippedSharedTables::JsonByKey& tables = MISSIONS)
        : PanelSessionTest(tables) {
        // Filled for each fixture, since some bring their own mailBundleData: bundle ids such as 0
        // and 900 have to be looked up in the rows installed for this test.
        MailbundleManager::InitMailBundleCache(&SharedData().mailBundleData.Rows());
        user->TimeAttack().InitTimeAttackData();
    }

    // Opening is enough to start the target mission's clock, so a test that needs an unstarted
    // mission must do its checks before calling this.
    void Open() {
        PushPanel<UITimeAttackPopup>();
        StepSeconds(OPEN_SECONDS);
    }

    // Emits the click directly and steps no frame, so a caller steps before checking anything that
    // follows later. The path must lead to a node with a Button, as neither lookup is checked.
    static void Tap(std::string_view path) { Below(path)->GetComponent<Button>()->clicked.Emit(); }
    // The id must be one of the fixture's missions: 0 and 1 with MISSIONS, only 0 in the fixtures
    // with a single mission.
    UserTimeAttackData& Mission(int id) { return *user->TimeAttack().GetTimeAttackData(id); }
    // Asks the panel stack, because Popup() can still be called after the popup has closed, as
    // several tests do.
    static bool IsOpen() { return UIPanelStackManager::Instance().Contains(Popup()); }
};

TEST_F(UITimeAttackPopupTest, OpeningStartsTheClockAndAClearedMissionPaysAndLeadsToTheNext) {
    const Decimal gems = user->Items().GetItemCount(GameVariables::GemItemId);
    Open();
    EXPECT_TRUE(Mission(0).HasStartBefore());
    Tap("_buttonReceive");
    Step();
    EXPECT_TRUE(Mission(0).HasReceivedReward());
    // No stage is cleared in this test, so the first stage already counts for a new user and meets
    // the missionValue of 1.
    EXPECT_EQ(Mission(0).Value, 1);
    EXPECT_EQ(user->Items().GetItemCount(GameVariables::GemItemId), gems + Decimal(FIRST_REWARD_GEMS));
    // Receiving moves the popup on to mission 1 and starts its clock without another tap.
    EXPECT_EQ(Popup().TargetUserTimeAttackData()->Id, 1);
    EXPECT_TRUE(Mission(1).HasStartBefore());

    // The same button now acts on mission 1, which asks for 500, so the tap gives a notice and no
    // reward.
    Tap("_buttonReceive");
    EXPECT_EQ(LastNotice(), "The mission is not cleared yet.");
    EXPECT_FALSE(Mission(1).HasReceivedReward());
}

TEST_F(UITimeAttackPopupTest, TheLastMissionReceivedEndsTheTimeAttackForTheRun) {
    // Records mission 1 as started and received an hour later. Mission 0 is then the only one left
    // to pay, and receiving it leaves no next mission, so the popup closes itself.
    user->TimeAttack().UpdateTimeAttackData(1, 500, 0, "2026-01-01T00:00:00", "2026-01-01T01:00:00", false);
    Open();
    Tap("_buttonReceive");
    Step();
    EXPECT_FALSE(IsOpen());
    EXPECT_FALSE(Popup().HasActiveTimeAttackMission());
    EXPECT_FALSE(Popup().HasNextMission());
}

TEST_F(UITimeAttackPopupTest, ARetryRestartsTheClockEachTimeAndCounts) {
    // With mission 0 recorded as received, the popup opens on mission 1, whose limit is 90030
    // seconds, or 25 hours and 30 seconds.
    user->TimeAttack().UpdateTimeAttackData(0, 0, 0, "2026-01-01T00:00:00", "2026-01-01T01:00:00", false);
    Open();
    // Made only after opening, because starting a mission's clock also marks the time attack as
    // changed, and the check below must see the effect of the retry alone.
    const Ref<SaveLoadManager> saves = Make<SaveLoadManager>();
    Tap("_buttonRetry");
    EXPECT_EQ(Mission(1).RetryCount, 0);
    EXPECT_FALSE(saves->IsChanged(LocalSaveDataType::TIME_ATTACK)) << "a retry before the end does nothing";

    // 26 hours pass the limit of 25 hours and 30 seconds, so the mission has run out and a retry
    // is allowed.
    WallClock().Advance(TimeSpan::FromHours(26));
    StepSeconds(OPEN_SECONDS);
    EXPECT_EQ(TextOf("_textTime"), "Time's up");
    Tap("_buttonRetry");
    // The first retry restarted the clock, so another 26 hours must pass before the next tap
    // counts; without them the count would stay at 1.
    WallClock().Advance(TimeSpan::FromHours(26));
    StepSeconds(OPEN_SECONDS);
    Tap("_buttonRetry");
    EXPECT_EQ(Mission(1).RetryCount, 2);
    EXPECT_EQ(Mission(1).RewardReceivedTimeIsoString, "");
    EXPECT_TRUE(saves->IsChanged(LocalSaveDataType::TIME_ATTACK));
    // The second retry must also have moved the start, or the mission would still be expired after
    // the second jump.
    EXPECT_FALSE(user->TimeAttack().IsExpired(Mission(1)));
    EXPECT_TRUE(IsShown("_buttonReceive"));
}

TEST_F(UITimeAttackPopupTest, TheClockCountsTheDaysInItsHoursSpacedOut) {
    user->TimeAttack().UpdateTimeAttackData(0, 0, 0, "2026-01-01T00:00:00", "2026-01-01T01:00:00", false);
    PushPanel<UITimeAttackPopup>();
    Step();
    // 90030 seconds are 25:00:30, so a step later the label still begins with 25 hours and 00
    // minutes. Its first 11 characters, spaces included, end at the second colon, before the
    // running seconds.
    EXPECT_EQ(TextOf("_textTime").substr(0, 11), "2 5 : 0 0 :");
}

TEST_F(UITimeAttackPopupTest, AnIconFoldedAwayWithTheSideButtonsCountsDownOnceInView) {
    // Stands in for the list of side buttons: switching this parent off and on folds the icon away
    // and back without touching the icon's own active flag.
    Node& folded = *Node::Create("foldedList", &UIPanelStackManager::Instance().GetNode());
    folded.SetActive(false);
    const Node& icon =
        *Build(R"(<ShortcutButton class="UITimeAttackIcon" icon="ui_icon_time_attack"/>)", &folded);
    const auto timeLeft = [&] {
        return icon.FindDescendant("textLeftTime")->GetComponent<Text>()->GetText();
    };
    folded.SetActive(true);
    icon.GetComponent<UITimeAttackIcon>()->Init();
    const std::string notStarted = timeLeft();
    // Folding and unfolding before any mission has started must leave the label as it was.
    folded.SetActive(false);
    folded.SetActive(true);
    EXPECT_EQ(timeLeft(), notStarted) << "a mission not started has no clock to go on with";

    folded.SetActive(false);
    // The mission starts while the icon is out of view, so the icon has to pick up the running
    // clock when it is unfolded.
    Open();

    folded.SetActive(true);
    StepSeconds(OPEN_SECONDS);
    // The limit is 3600 seconds and a few have passed, so the label reads 59 minutes and some
    // seconds; four characters accept anything from 50 to 59 minutes.
    EXPECT_EQ(timeLeft().substr(0, 4), "00:5") << "the mission's hour, counting from the list's unfolding";

    folded.SetActive(false);
    WallClock().Advance(TimeSpan::FromMinutes(30));
    StepSeconds(OPEN_SECONDS);
    folded.SetActive(true);
    StepSeconds(OPEN_SECONDS);
    // 30 minutes and a few seconds are gone, leaving just under 30, hence a label in the twenties.
    // A countdown that paused while folded would still show more than 50 minutes.
    EXPECT_EQ(timeLeft().substr(0, 4), "00:2") << "the time that passed while folded";
}

// Its clock ticks on between two openings, so the progress is compared rather than the whole popup.
TEST_F(UITimeAttackPopupTest, TheOpenPopupCountsAStageClearedWhileItIsOpen) {
    Open();
    // Mission 0 is received first so that the popup targets mission 1, whose goal of 500 leaves
    // room for the progress to grow.
    Tap("_buttonReceive");
    Step();
    ASSERT_EQ(Popup().TargetUserTimeAttackData()->Id, 1);
    const std::string before = TextOf("_textGuage");
    // A boss stage of the adventure, which the mission counts.
    for (const auto& [id, stage] : TableManager::StageInfoTable()) {
        // The lookup may find no rows for an id, so the result is tested before its contents type
        // is read.
        const auto rows = CommonGame::FindStageRows(id);
        if (stage.IsBossStage && rows && rows->ContentsType() == ThemeContentsType::ADVENTURE) {
            // Changes the user's data behind the popup's back; the popup has to notice by itself
            // on the next step.
            user->Stages().AddClearStage(id);
            break;
        }
    }
    Step();
    const std::string followed = TextOf("_textGuage");
    EXPECT_NE(followed, before);
    PopPanel();
    Open();
    // A fresh opening must show the same progress, which proves that the open popup followed the
    // data fully and not just in part.
    EXPECT_EQ(TextOf("_textGuage"), followed);
}

TEST_F(UITimeAttackPopupTest, AMissionWhoseClockRanOutPaysNothingBeforeItsClockShowsIt) {
    const Decimal gems = user->Items().GetItemCount(GameVariables::GemItemId);
    Open();
    // The clock started during Open, so a jump by the full limit of 3600 seconds reaches its end.
    // No step follows before the tap, so the popup has not redrawn and the refusal must come from
    // checking the time at the tap itself.
    WallClock().Advance(TimeSpan::FromHours(1));
    ASSERT_TRUE(user->TimeAttack().IsExpired(Mission(0)));
    Tap("_buttonReceive");
    Step();
    EXPECT_FALSE(Mission(0).HasReceivedReward());
    EXPECT_EQ(user->Items().GetItemCount(GameVariables::GemItemId), gems);
}

TEST_F(UITimeAttackPopupTest, TheStartedClockIsKeptForTheUploadAndTheRewardIsShownFlashing) {
    // Made before opening, so that it is there when the mission's clock starts.
    const Ref<SaveLoadManager> saves = Make<SaveLoadManager>();
    Open();
    EXPECT_TRUE(saves->IsChanged(LocalSaveDataType::TIME_ATTACK));

    Tap("_buttonReceive");
    Step();
    const Ref<UIBulkUpgradeResultPopup> result = UIManagedPanel::Get<UIBulkUpgradeResultPopup>();
    ASSERT_TRUE(result && result->ActiveInHierarchy());
    EXPECT_GT(ShownFlashes(result->GetNode()), 0);
}

/// One mission, cleared by the first stage, which pays a sword of an upgrade.
class UITimeAttackUpgradedRewardTest : public UITimeAttackPopupTest {
protected:
    // Replaces both tables: mission 0 pays bundle 0, a single item 10101 with an upgrade of 3, the
    // number the result popup must show. The bundle is JSON held in a string inside JSON, hence
    // the escaped quotes.
    UITimeAttackUpgradedRewardTest()
        : UITimeAttackPopupTest(
              {{"mailBundleData",
                R"([{"id": 0, "bundle": "{\"itemId\": 10101, \"itemCount\": 1, \"itemUpgrade\": 3}"}])"},
               {"timeAttackMissionData",
                R"([{"id": 0, "limitSeconds": 3600, "mailBundleIds": [0], "missionType": 1,
                   "missionValue": 1, "missionParams": [0, 0], "nameFormLmk": 978110}])"}}) {}
};

TEST_F(UITimeAttackUpgradedRewardTest, TheReceivedRewardShowsItsUpgrade) {
    constexpr int64_t SWORD = 10101;
    Open();
    Tap("_buttonReceive");
    Step();
    const Ref<UIBulkUpgradeResultPopup> result = UIManagedPanel::Get<UIBulkUpgradeResultPopup>();
    ASSERT_TRUE(result && result->ActiveInHierarchy());
    EXPECT_EQ(ShownUpgradeOf(result->GetNode(), SWORD), 3);
}

TEST_F(UITimeAttackPopupTest, ASlotPastTheRewardsIsHidden) {
    Open();
    UIItemSlot& slot = *Below("_rewardScrollView")->GetComponentInChildren<UIItemSlot>();
    // Rewards are numbered from 0 to the count less one, so the count itself is the first index
    // without a reward. The slot must be switched off then, not left showing its former item.
    Popup().OnUpdateReward(Popup().OnGetRewardCount(), slot);
    EXPECT_FALSE(slot.GetNode().ActiveSelf());
}

/// The main screen's icon beside the popup, as the game panel holds it.
class UITimeAttackIconTest : public UITimeAttackPopupTest {
protected:
    explicit UITimeAttackIconTest(const vantel::ShippedSharedTables::JsonByKey& tables = MISSIONS)
        : UITimeAttackPopupTest(tables) {
        Build(R"(<ShortcutButton class="UITimeAttackIcon" icon="ui_icon_time_attack"/>)",
              &UIPanelStackManager::Instance().GetNode());
    }

    // Includes inactive nodes, because the tests look for the icon while it is hidden.
    static UITimeAttackIcon& Icon() { return *Node::FindComponent<UITimeAttackIcon>(Inactive::INCLUDE); }
    static bool HasRedDot() { return Icon().GetNode().FindDescendant("goRedDot")->ActiveSelf(); }

    /// As the stage flow asks after each boss clear, with the icon hidden before.
    void ClearABossStage() {
        Icon().SetActiveIcon(false, false);
        Popup().CheckTimeAttackMissionOnClearStage();
        Step();
    }
};

TEST_F(UITimeAttackIconTest, ABossClearOpensANewOrAClearedMissionWithItsIconAndNoRedDot) {
    // The passes build on each other: the first leaves mission 0 started and cleared but not
    // received, which is the state the second needs. Swapping them or resetting the data between
    // them would change what is tested.
    for (const char* mission : {"a new mission", "a mission cleared while the popup was closed"}) {
        SCOPED_TRACE(mission);
        ClearABossStage();
        EXPECT_TRUE(IsOpen());
        EXPECT_TRUE(Mission(0).HasStartBefore());
        EXPECT_TRUE(Icon().IsActive());
        EXPECT_FALSE(HasRedDot());
        PopPanel();
    }
}

TEST_F(UITimeAttackIconTest, ReceivingTheLastMissionHidesTheIconForTheRestOfTheRun) {
    user->TimeAttack().UpdateTimeAttackData(1, 500, 0, "2026-01-01T00:00:00", "2026-01-01T01:00:00", false);
    Open();
    // Makes sure the icon was in view, so that its absence after the tap is due to the received
    // reward.
    ASSERT_TRUE(Icon().IsActive());
    Tap("_buttonReceive");
    Step();
    EXPECT_FALSE(Icon().IsActive());

    ClearABossStage();
    EXPECT_FALSE(IsOpen());
    EXPECT_FALSE(Icon().IsActive());
}

// Works on its own copy, so MISSIONS stays unlocked for the other fixtures. The emplace adds the
// key only if the tables do not hold it yet.
vantel::ShippedSharedTables::JsonByKey Locked(vantel::ShippedSharedTables::JsonByKey tables) {
    tables.emplace("contentsLock", R"({"timeAttack": true})");
    return tables;
}

/// The time attack held back for everyone.
class UITimeAttackLockedTest : public UITimeAttackIconTest {
protected:
    UITimeAttackLockedTest() : UITimeAttackIconTest(Locked(MISSIONS)) {}
};

TEST_F(UITimeAttackLockedTest, ABossClearNeitherOpensNorStartsAMission) {
    // Shown by hand, so that the icon being hidden at the end must come from the check.
    // ClearABossStage is not used here because it would hide the icon first.
    Icon().SetActive(true);
    Popup().CheckTimeAttackMissionOnClearStage();
    Step();
    EXPECT_FALSE(IsOpen());
    EXPECT_FALSE(Mission(0).HasStartBefore());
    EXPECT_FALSE(Icon().IsActive());
}

/// One mission whose reward is two pieces of a weapon.
const vantel::ShippedSharedTables::JsonByKey WEAPON_MISSION = {
    {"timeAttackMissionData", R"([
        {"id": 0, "limitSeconds": 3600, "mailBundleIds": [900], "missionType": 1, "missionValue": 1,
         "missionParams": [0, 0], "nameFormLmk": 978110}])"},
    {"mailBundleData", R"([
        {"id": 900, "isGroup": true, "bundleGroup": "[{\"itemId\": 10101, \"itemCount\": 2}]"}])"},
};

class UITimeAttackWeaponRewardTest : public UITimeAttackPopupTest {
protected:
    // Bundle 900 is a group, so its items come as a list, here one entry with a count of 2.
    UITimeAttackWeaponRewardTest() : UITimeAttackPopupTest(WEAPON_MISSION) {}
};

TEST_F(UITimeAttackWeaponRewardTest, ARewardOfTwoPiecesOfEquipmentGivesTwoPieces) {
    const int before = user->Equipment().GetTotalEquipmentCount();
    Open();
    Tap("_buttonReceive");
    Step();
    ASSERT_TRUE(Mission(0).HasReceivedReward());
    // Compared with the count before, as the player may own equipment already. The reward's count
    // of 2 must become two pieces.
    EXPECT_EQ(user->Equipment().GetTotalEquipmentCount() - before, 2);
}

}  // namespace
}  // namespace ember
