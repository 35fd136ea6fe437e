/*
 * Opens the daily reward popup over a dungeon state written straight into the player's ego cache,
 * and reads back its words, slots and notices. The first fixture needs no server: its tests write
 * the cache, open the popup and step a frame before they look. The second one scripts the server's
 * answer to a collect call, to see what a refusal shows. The cache is static, so a test writes the
 * state it relies on before the popup opens.
 */
#include <gtest/gtest.h>

#include "core/states/StateChanges.h"
#include "player/UserInfoManager.h"
#include "player/models/ego/Ego.h"
#include "screens/items/UIItemSlot.h"
#include "screens/soul_tower/UIEgoDungeonRewardInfoPopup.h"
#include "sdk/static_data/VantelStaticData.h"
#include "tables/ports/SharedData.h"
#include "tables/shared/EgoRows.h"
#include "tables/shared/SharedStaticDataWrapper.h"
#include "tests/screens/soul_tower/EgoClearRewardCases.h"
#include "tests/support/Notices.h"
#include "tests/support/PanelSessionTest.h"
#include "tests/support/SharedTables.h"
#include "tests/support/UITest.h"
#include "ui/panels/UIPanelStackManager.h"

namespace ember {
namespace {

class UIEgoDungeonRewardInfoPopupTest : public UITest {
protected:
    UIEgoDungeonRewardInfoPopupTest() {
        vantel::VantelStaticData::Get().SetShared(SharedTables());
        Make<UserInfoManager>();
    }

    /// The dungeon as an answer reads it in.
    static void Read(int lastClearLevel, int freeTaken, int adTaken = 0) {
        vantel::EgoDungeonDto dungeon;
        dungeon.lastClearLevel = lastClearLevel;
        dungeon.maxClearLevel = lastClearLevel;
        dungeon.freeRewardedCount = freeTaken;
        dungeon.adRewardedCount = adTaken;
        *Player::Ego::egoDungeonCache = Player::EgoDungeonCache(dungeon);
    }

    // The cache is written before the push, so the popup's first drawing already has these
    // numbers.
    void OpenAt(int lastClearLevel, int freeTaken, int adTaken = 0) {
        Read(lastClearLevel, freeTaken, adTaken);
        PushPanel<UIEgoDungeonRewardInfoPopup>();
        Step();
    }
};

TEST_F(UIEgoDungeonRewardInfoPopupTest, TheFirstClearedLevelShowsItsDailyRewardAndTheTakesLeft) {
    OpenAt(1, 0);
    EXPECT_TRUE(Shown("_goRewardOn").ActiveInHierarchy());
    EXPECT_FALSE(IsTextShown("Clear a level to earn its daily reward."));
    EXPECT_EQ(WordsOf("_textFreeCost"), "1/1");
    EXPECT_EQ(WordsOf("_textAdCost"), "2/2");
}

// A pass that raised the ad takes ended on a day on which they were used: the server counts more than is
// left.
TEST_F(UIEgoDungeonRewardInfoPopupTest, TakesUsedBeyondTheTotalLeaveNoneRatherThanFewerThanNone) {
    // Two of 1 free take and 3 of 2 ad takes are used, so plain subtraction would show -1/1 and
    // -1/2.
    OpenAt(1, 2, 3);
    EXPECT_EQ(WordsOf("_textFreeCost"), "0/1");
    EXPECT_EQ(WordsOf("_textAdCost"), "0/2");
    Tap("_buttonReceive");
    EXPECT_TRUE(IsTextShown("There is no reward to collect."));
}

TEST_F(UIEgoDungeonRewardInfoPopupTest, HeapsOfTakesAreGrouped) {
    // The shipped limits of 1 and 2 never reach a thousand, so the constants are replaced before
    // the popup opens.
    vantel::VantelStaticData::Get().SetShared(SharedTables({{"egoConstData", R"({"rewardCostKey": 20160,
        "freeRewardCount": 1500, "adRewardCount": 2000, "egoResultTimeLimit": 5})"}}));
    OpenAt(1, 0);
    EXPECT_EQ(WordsOf("_textFreeCost"), "1,500/1,500");
    EXPECT_EQ(WordsOf("_textAdCost"), "2,000/2,000");
}

TEST_F(UIEgoDungeonRewardInfoPopupTest, TheClearRewardIsThatOfTheLevelToChallenge) {
    for (const auto& each : EgoClearRewardCases()) {
        OpenAt(each.maxClearLevel, 0);
        const auto* slot = Shown("clearRewards").GetComponentInChildren<UIItemSlot>();
        ASSERT_NE(slot, nullptr);
        EXPECT_EQ(slot->ItemCount(), each.shownAmount) << each.maxClearLevel;
        // The popup is closed after each case, so that the next case opens over an empty stack and
        // draws from its own level.
        UIPanelStackManager::Instance().GetLastPanel()->OnBackBtnClick();
        Step();
    }
}

TEST_F(UIEgoDungeonRewardInfoPopupTest, WithNothingClearedThereIsNothingToCollect) {
    // No take is used here, so the notice comes from the level of 0 and not from spent takes, as
    // it does in the test with too many taken.
    OpenAt(0, 0);
    EXPECT_TRUE(Shown("_goRewardOff").ActiveInHierarchy());
    Tap("_buttonReceive");
    EXPECT_TRUE(IsTextShown("There is no reward to collect."));
}

TEST_F(UIEgoDungeonRewardInfoPopupTest, TheOpenPopupShowsWhatAFreshOpeningWouldAfterTheDaysRewardIsTaken) {
    Read(1, 0);
    ExpectFollowsTheState([]() -> UIManagedPanel& { return *PushPanel<UIEgoDungeonRewardInfoPopup>(); },
                          [] {
                              Read(1, 1);
                              // Writing the cache alone tells nobody; the note is what lets the
                              // open popup learn that it must draw again.
                              StateChanges::Note();
                          });
}

/// The daily reward over a scripted server.
class EgoDungeonDailyRewardCallTest : public PanelSessionTest<UIEgoDungeonRewardInfoPopup> {
protected:
    EgoDungeonDailyRewardCallTest() { Make<UserInfoManager>(); }
};

TEST_F(EgoDungeonDailyRewardCallTest, ARefusedDailyRewardSaysSo) {
    vantel::EgoDungeonDto dungeon;
    dungeon.lastClearLevel = 1;
    dungeon.maxClearLevel = 1;
    *Player::Ego::egoDungeonCache = Player::EgoDungeonCache(dungeon);
    // The 7 in the path is the session's player. A successCode of 1 stands for a refusal here.
    network->Answer("/ego/7/dungeon/receive/reward/v2/", R"({"successCode": 1})");
    PushPanel<UIEgoDungeonRewardInfoPopup>();
    Step();

    Popup().OnClickReceive();
    StepSeconds(0.5);
    // One sent call shows that the tap got past the popup's own check for something to collect, so
    // the notice below answers the server's refusal.
    ASSERT_EQ(network->Sent("/ego/7/dungeon/receive/reward/v2/").size(), 1u);
    EXPECT_EQ(LastNotice(), "That did not go through. Please try again.");
}

}  // namespace
}  // namespace ember
