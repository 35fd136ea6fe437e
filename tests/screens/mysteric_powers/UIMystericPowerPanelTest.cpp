/*
 * Checks how the panel turns powder into powers: the price it names, what a tap pays, the show
 * that follows and the notices of a refusal. The fixture opens the panel, and the tests set powder
 * or whole groups in the player's records before they tap. A paid tap locks the input while the
 * flashes play, so tests step until the lock is lifted before they judge the final screen, or cut
 * the show short with a covering window. A refused tap must leave powder, acquisitions and input
 * as they were.
 */
#include <functional>
#include <vector>

#include "core/input/InputManager.h"
#include "core/texts/Localization.h"
#include "engine/widgets/Button.h"
#include "player/UserInfoManager.h"
#include "player/records/PlayerRecords.h"
#include "player/rules/contents/ContentRules.h"
#include "player/rules/flags/FlagRules.h"
#include "player/rules/items/ItemRules.h"
#include "player/rules/mysteric_powers/MystericPowerRules.h"
#include "screens/mysteric_powers/UIMystericPowerPanel.h"
#include "tables/GameVariables.h"
#include "tables/TableManager.h"
#include "tables/rows/GrowthRows.h"
#include "tables/types/LogSourceType.h"
#include "tests/screens/CoveringWindow.h"
#include "tests/support/Flashes.h"
#include "tests/support/Notices.h"
#include "tests/support/SharedTables.h"
#include "tests/support/UITest.h"
#include "ui/panels/UIPanelStackManager.h"

namespace ember {
namespace {

constexpr int64_t POWDER = GameVariables::MystericPowderId;
// The group that the panel opens on, which the first test asserts.
constexpr int FIRST_GROUP = 1;

class UIMystericPowerPanelTest : public UITest {
protected:
    UIMystericPowerPanelTest() {
        UseShippedTables(user);
        panel = PushPanel<UIMystericPowerPanel>();
        panel->SetUI();
    }

    Decimal Powder() const { return user.Items().GetItemCount(POWDER); }
    /// Taps once the notice of the tap before has passed, so that what it says is its own.
    void TapAfterTheNotices(const char* button) {
        // A failed assertion here returns from this helper alone, so callers wrap the call in
        // ASSERT_NO_FATAL_FAILURE to end the test as well.
        ASSERT_TRUE(StepUntil([] { return LastNotice().empty(); }));
        Tap(button);
    }
    int Acquisitions() const { return user.MystericPowers().GetMystericPowerAcquireCount(FIRST_GROUP); }

    UserInfoManager& user = *Make<UserInfoManager>();
    Ref<UIMystericPowerPanel> panel;
};

TEST_F(UIMystericPowerPanelTest, TheBulkPriceIsTheNextOneWhenNoneIsAffordable) {
    ASSERT_EQ(panel->GroupNo(), FIRST_GROUP);
    // When the powder pays for none, the bulk price falls back to that of one acquisition, so the
    // button names an amount to aim for and not zero.
    EXPECT_EQ(panel->GetAcquireMystericPowerCostAll(),
              user.MystericPowers().GetMystericPowerAcquireCost(FIRST_GROUP));

    Tap("AcquireAllBtn");
    EXPECT_EQ(Acquisitions(), 0);
}

TEST_F(UIMystericPowerPanelTest, TheBulkAcquisitionMakesWhatThePowderPaysFor) {
    const Decimal one = user.MystericPowers().GetMystericPowerAcquireCost(FIRST_GROUP);
    // Exactly the price of one: the bulk tap must make one acquisition and stop with nothing left.
    user.Items().SetItem(POWDER, one);
    EXPECT_EQ(panel->GetAcquireMystericPowerCostAll(), one);

    Tap("AcquireAllBtn");
    EXPECT_EQ(Acquisitions(), 1);
    EXPECT_EQ(Powder(), 0);
    // The payment and the count are checked before this wait, and the look of the panel after it,
    // because the show runs on once the acquisition is made.
    ASSERT_TRUE(StepUntil([&] { return !InputManager::IsLocked(); }));
    // The flash of the start is gone once the slots have levelled up.
    EXPECT_THROW(Shown("WhiteEffectObj"), InvalidOperationError);
}

/// The flashes over a slot that levelled up and over its new pip mark that moment, and pass.
TEST_F(UIMystericPowerPanelTest, TheFlashesOfALevelUpPass) {
    constexpr double FLASH_PASSED_SECONDS = 3;
    user.Items().SetItem(POWDER, user.MystericPowers().GetMystericPowerAcquireCost(FIRST_GROUP));
    Tap("AcquireBtn");
    // The flash has to be seen first; the zero at the end would also hold if none had ever played.
    ASSERT_TRUE(StepUntil([&] { return ShownFlashes(panel->GetNode()) > 0; }));
    ASSERT_TRUE(StepUntil([&] { return !InputManager::IsLocked(); }));
    // Waiting goes on after the lock is lifted, since a flash may outlast it.
    StepSeconds(FLASH_PASSED_SECONDS);
    EXPECT_EQ(ShownFlashes(panel->GetNode()), 0) << "the levelled up slot still pulses";
}

TEST_F(UIMystericPowerPanelTest, TheFlashesOfAShowCutShortPassToo) {
    constexpr double FLASH_PASSED_SECONDS = 3;
    user.Items().SetItem(POWDER, user.MystericPowers().GetMystericPowerAcquireCost(FIRST_GROUP));
    Tap("AcquireBtn");
    ASSERT_TRUE(StepUntil([&] { return ShownFlashes(panel->GetNode()) > 0; }));

    // The window comes while a flash is showing, with no wait for the lock, so the show is
    // interrupted in the middle.
    CoverWithAWindowAndCloseIt(*this);
    StepSeconds(FLASH_PASSED_SECONDS);
    EXPECT_EQ(ShownFlashes(panel->GetNode()), 0) << "a slot still pulses from the show that was cut short";
}

TEST_F(UIMystericPowerPanelTest, OpeningThePanelTakesTheNewContentsRedDotAway) {
    // The fixture's panel is closed first: the dot is set while no panel is open, so that the new
    // opening is what clears it.
    PressBack();
    user.Flags().SetContentsOpenRedDotState(ContentsOpenType::MYSTERIC_POWER, true);
    PushPanel<UIMystericPowerPanel>()->SetUI();
    EXPECT_FALSE(user.Flags().GetContentsOpenRedDotState(ContentsOpenType::MYSTERIC_POWER));
}

TEST_F(UIMystericPowerPanelTest, AWindowOverTheLevelUpShowLeavesThePanelWholeAfter) {
    user.Items().SetItem(POWDER, user.MystericPowers().GetMystericPowerAcquireCost(FIRST_GROUP));
    Tap("AcquireBtn");
    // Proves that the show is running when the window comes; otherwise the free input below would
    // mean nothing.
    ASSERT_TRUE(InputManager::IsLocked());

    CoverWithAWindowAndCloseIt(*this);

    ASSERT_TRUE(panel->GetNode().ActiveInHierarchy());
    EXPECT_FALSE(InputManager::IsLocked());
    // Shown throws for a node that is not on the screen, so the absence of a throw means that the
    // show has given the button back.
    EXPECT_NO_THROW(Shown("RetryBtnObj"));
    EXPECT_NO_THROW(Shown("CloseObj"));
    EXPECT_TRUE(Shown("AcquireBtn").GetComponent<Button>()->Interactable());
    // The levels that the acquisition raised are drawn, not those from before it.
    EXPECT_NE(WordsOf("TotalCountText"), "(0/90)");
}

TEST_F(UIMystericPowerPanelTest, TheOpenPanelFollowsThePowderAndTheLevelsRaisedElsewhere) {
    const Decimal one = user.MystericPowers().GetMystericPowerAcquireCost(FIRST_GROUP);
    struct Change {
        const char* what;
        std::function<void()> make;
    };
    // The player is not reset between the cases, so their order matters: the powder that the first
    // one adds is there for the second to spend.
    const std::vector<Change> changes = {
        {"powder drops in the fight behind it",
         [&] { user.Items().AddItemCount(POWDER, one, LogSourceType::item_use); }},
        {"a power is acquired elsewhere",
         [&] {
             std::vector<int64_t> raised;
             ASSERT_TRUE(user.MystericPowers().AcquireMystericPower(FIRST_GROUP, raised));
         }},
    };
    PopPanel();
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        ExpectFollowsTheState(
            [&]() -> UIManagedPanel& {
                panel = PushPanel<UIMystericPowerPanel>();
                panel->SetUI();
                return *panel;
            },
            change.make);
    }
}

constexpr TextId AT_THE_TOP_TEXT{10216};
// Said when the acquisitions are spent but the powers are below the top. For a group at the top,
// the other notice is expected even with its acquisitions spent.
constexpr TextId NONE_LEFT_TEXT{923304};

/// A group whose acquisitions and powers stand where the test puts them.
void SetGroup(UserInfoManager& user, int acquisitions, int level) {
    const auto* rows = TableManager::CachedMystericPowerTable().GetValue(FIRST_GROUP);
    // Ends this function alone when it fails, so callers wrap it in ASSERT_NO_FATAL_FAILURE.
    ASSERT_NE(rows, nullptr);
    UserMystericPowerInfo group{.GroupNo = FIRST_GROUP, .AcquireCount = acquisitions};
    for (const MystericPowerInfoData* row : *rows) {
        group.LevelMap.Set(row->Id, level);
    }
    user.Records().mystericPowerMap.Set(FIRST_GROUP, group);
    // The price is asked after the group is stored, so it is that of the new state. A hundred
    // times as much powder rules out a refusal for lack of it.
    user.Items().SetItem(POWDER, user.MystericPowers().GetMystericPowerAcquireCost(FIRST_GROUP) * 100);
}

TEST_F(UIMystericPowerPanelTest, AGroupWithItsAcquisitionsSpentIsToldThatAResetGivesMore) {
    // Acquisitions at their maximum and powers one level below theirs, so that just one of the two
    // reasons to refuse applies.
    ASSERT_NO_FATAL_FAILURE(SetGroup(user, GameVariables::MaxMystericPowerAcquireCount,
                                     GameVariables::MaxMystericPowerStatLv - 1));
    panel->SetUI();
    const Decimal powder = Powder();
    for (const char* button : {"AcquireBtn", "AcquireAllBtn"}) {
        SCOPED_TRACE(button);
        ASSERT_NO_FATAL_FAILURE(TapAfterTheNotices(button));
        EXPECT_EQ(LastNotice(), Localization::Dev(NONE_LEFT_TEXT)) << "its powers stand below the top";
        EXPECT_FALSE(InputManager::IsLocked());
    }
    EXPECT_EQ(Powder(), powder);
}

/// A group at the top, with acquisitions left or spent, is refused before anything is paid.
TEST_F(UIMystericPowerPanelTest, AcquiringAGroupAtTheTopSaysSoAndPlaysNoShow) {
    // With 1 there are acquisitions left; with the maximum both reasons to refuse hold at once,
    // and the notice about the top has to win.
    for (const int acquisitions : {1, GameVariables::MaxMystericPowerAcquireCount}) {
        ASSERT_NO_FATAL_FAILURE(SetGroup(user, acquisitions, GameVariables::MaxMystericPowerStatLv));
        panel->SetUI();
        const Decimal powder = Powder();
        for (const char* button : {"AcquireBtn", "AcquireAllBtn"}) {
            SCOPED_TRACE(testing::Message() << button << " after " << acquisitions << " acquisitions");
            ASSERT_NO_FATAL_FAILURE(TapAfterTheNotices(button));
            EXPECT_EQ(LastNotice(), Localization::Dev(AT_THE_TOP_TEXT));
            EXPECT_FALSE(InputManager::IsLocked()) << "an empty show played";
        }
        EXPECT_EQ(Powder(), powder);
        // Neither button may count an acquisition for a refused tap.
        EXPECT_EQ(Acquisitions(), acquisitions);
    }
}

}  // namespace
}  // namespace ember
