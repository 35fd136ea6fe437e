/*
 * Opens the monster detail on monsters whose times are set relative to the server clock, then
 * steps time and reads its countdowns, marks and visibility. Outside a fight the opened monster
 * becomes the current one; during a fight the current one stays, and the ranking source has to
 * follow the monster shown. A live detail closes once its monster has left, while one opened as a
 * record stays and reads as gone. Changes to the cached status reach an open panel through a noted
 * state change and a step.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/states/StateChanges.h"
#include "core/time/KoreanTime.h"
#include "core/time/TimeManager.h"
#include "engine/scene/Templates.h"
#include "player/models/battle_field/BattleField.h"
#include "screens/battle_field/UIBattleFieldMonsterDetailPanel.h"
#include "screens/battle_field/UIBattleFieldRankingListPopup.h"
#include "tests/support/PanelSessionTest.h"
#include "ui/panels/UIPanelStackManager.h"

namespace ember {
namespace {

using Player::BattleField;

// The server clock is read in Korean time and the text is wanted in UTC, hence the nine hours
// taken off. At 18:00:00 Korean time, 90 seconds ahead gives 09:01:30. A negative number gives a
// time already past.
std::string ServerTimeIn(double seconds) {
    const DateTime kstNow = TimeManager::ServerTimeKstNow();
    return GameExtensions::ToIsoString(kstNow - TimeSpan::FromHours(9) + TimeSpan::FromSeconds(seconds));
}

/// A monster's detail over the shipped tables, whose monsters count as leaving 60 seconds early.
class UIBattleFieldMonsterDetailPanelTest : public PanelSessionTest<UIBattleFieldMonsterDetailPanel> {
protected:
    static constexpr int DEFAULT_ID = 40;

    UIBattleFieldMonsterDetailPanelTest() {
        Templates::Instantiate("UIModeling");
        // Each test gets a new status, so entries counted in one do not reach the next, and the
        // test that updates the status has an object to update.
        BattleField::LastStatusCache = std::make_shared<BattleField::StatusCache>();
    }

    // `leavesIn` and `retryIn` are seconds from now. A `retryIn` of 0 leaves the next try unset,
    // which means no wait.
    static std::shared_ptr<BattleField::BattleFieldMonsterCache> Monster(double leavesIn, double retryIn = 0,
                                                                         int id = DEFAULT_ID) {
        vantel::BattleFieldMonsterDto dto;
        dto.id = id;
        dto.level = 3;
        dto.disappearedTime = ServerTimeIn(leavesIn);
        dto.nextCanTryTime = retryIn > 0 ? ServerTimeIn(retryIn) : "";
        return BattleField::BattleFieldMonsterCache::Of(dto, std::nullopt);
    }

    void Open(std::shared_ptr<BattleField::BattleFieldMonsterCache> cache, bool isRecord = false) {
        UIBattleFieldMonsterDetailPanel::Open(std::move(cache), isRecord);
        Step();
    }
};

TEST_F(UIBattleFieldMonsterDetailPanelTest, AMonsterThatCannotBeTriedYetCountsDownToItsNextTry) {
    Open(Monster(3600, 90.5));
    EXPECT_TRUE(IsShown("_goEnterRemainTIme"));
    EXPECT_EQ(TextOf("_textEnterRemainTIme"), "01:30");
    EXPECT_EQ(*BattleField::CurrentMonsterCache, Popup().Cache()) << "the ranking reads the opened monster";
    StepSeconds(91);
    EXPECT_FALSE(IsShown("_goEnterRemainTIme")) << "the wait over, its countdown goes";

    // 3661 seconds are one hour, one minute and one second.
    Open(Monster(3600, 3600 + 61));
    EXPECT_EQ(TextOf("_textEnterRemainTIme"), "01:01:01") << "a wait of an hour or more shows its hours";
}

// Looked at from the map or the records while another monster is fought, a detail leaves the fight on its own
// monster, and its ranking still lists the monster shown.
TEST_F(UIBattleFieldMonsterDetailPanelTest, ADetailOpenedInAFightLeavesTheFightOnItsMonster) {
    constexpr int SHOWN_ID = DEFAULT_ID + 1;
    const std::shared_ptr<BattleField::BattleFieldMonsterCache> fought = Monster(3600);
    // Set before the detail opens, as in a running fight: the fight flag is what keeps Open from
    // making the shown monster the current one.
    BattleField::CurrentMonsterCache = fought;
    BattleField::IsBattleField = true;
    for (const bool isRecord : {false, true}) {
        const std::shared_ptr<BattleField::BattleFieldMonsterCache> shown = Monster(3600, 0, SHOWN_ID);
        Open(shown, isRecord);
        ASSERT_EQ(Popup().Cache(), shown);
        EXPECT_EQ(*BattleField::CurrentMonsterCache, fought) << isRecord;
        EXPECT_EQ(BattleFieldRankingSource::MonsterId(), shown->Id()) << isRecord;
        // Clears the panel stack so that the record pass opens its own detail.
        UIPanelStackManager::Instance().PopPanelAll();
        Step();
    }
}

// Whether the map came back with its cooldown or the detail reopens on it right after the fight, a monster
// already fought tells so and counts down to no next try.
TEST_F(UIBattleFieldMonsterDetailPanelTest, AMonsterAlreadyFoughtSaysSoAndShowsNoCountdown) {
    // 134 seconds stands for a cooldown still running and 0 for none. In both, the already-fought
    // mark takes the countdown's place.
    for (const double retryIn : {134.0, 0.0}) {
        SCOPED_TRACE(retryIn);
        std::shared_ptr<BattleField::BattleFieldMonsterCache> monster = Monster(3600, retryIn);
        monster->UpdateHasAttacked(true);
        Open(monster);
        EXPECT_FALSE(IsShown("_goEnterRemainTIme"));
        EXPECT_TRUE(IsShown("_goAlreadyFought"));
        EXPECT_EQ(TextOf("_goAlreadyFought"), "You have already challenged this monster.");
        StepSeconds(2);
        EXPECT_FALSE(IsShown("_goEnterRemainTIme"));
    }
    Open(Monster(3600, 90));
    EXPECT_FALSE(IsShown("_goAlreadyFought")) << "one not fought yet waits for its next try";
}

TEST_F(UIBattleFieldMonsterDetailPanelTest, AMonsterAboutToLeaveCountsDownAndThenTheDetailCloses) {
    Open(Monster(30.5));
    EXPECT_EQ(TextOf("_textRemainTime"), "This monster is about to leave. It can no longer be challenged.");
    EXPECT_EQ(TextOf("_textExistTime"), "Leaving in 00:30");
    EXPECT_TRUE(Popup().GetNode().ActiveInHierarchy());

    StepSeconds(31);
    EXPECT_FALSE(Popup().GetNode().ActiveInHierarchy()) << "gone from the map, its detail closes";
}

TEST_F(UIBattleFieldMonsterDetailPanelTest,
       AMonsterThatStopsBeingFightableWhileShownCountsDownAsIfOpenedThen) {
    // The monster stops being fightable 60 seconds early, so 15.5 seconds from now. After 20
    // seconds that has passed and 55.5 are left, shown as 00:55; another 57 go beyond its leaving,
    // and the detail closes.
    Open(Monster(75.5));
    ASSERT_EQ(TextOf("_textExistTime").find("Leaving"), std::string::npos);
    StepSeconds(20);
    EXPECT_EQ(TextOf("_textRemainTime"), "This monster is about to leave. It can no longer be challenged.");
    EXPECT_EQ(TextOf("_textExistTime"), "Leaving in 00:55");
    StepSeconds(57);
    EXPECT_FALSE(Popup().GetNode().ActiveInHierarchy()) << "gone from the map, its detail closes";
}

TEST_F(UIBattleFieldMonsterDetailPanelTest, APastFightShowsNoEntryAndOnceGoneReadsAsGone) {
    // The monster left five seconds ago. Opened live its detail would close, but a record stays
    // open.
    Open(Monster(-5), true);
    EXPECT_FALSE(IsShown("enterRow"));
    EXPECT_FALSE(IsShown("_textTryCount"));
    EXPECT_EQ(TextOf("_textExistTime"), "Gone");
    EXPECT_TRUE(Popup().GetNode().ActiveInHierarchy());
}

TEST_F(UIBattleFieldMonsterDetailPanelTest, APassTakenWhileTheDetailIsShownCountsItsEntriesThere) {
    // Changes the cached status in place and notes nothing, so the panel shows the new count only
    // after StateChanges::Note and a step.
    const auto setEntries = [](int left) {
        vantel::ResponseGetBattleFieldStatus status;
        status.userStatus =
            vantel::BattleFieldStatusDto{.dailyMaxPlayableCount = 5, .dailyPlayableCount = left};
        (*BattleField::LastStatusCache)->UpdateStatus(status);
    };
    setEntries(0);
    Open(Monster(3600));
    EXPECT_EQ(TextOf("_textTryCount"), "Entries left: 0");
    // The pass reloads the day's status, whose answer counts as a change.
    setEntries(2);
    StateChanges::Note();
    Step();
    EXPECT_EQ(TextOf("_textTryCount"), "Entries left: 2");

    Popup().Close();
    Step();
    // The same change as before, now with the panel closed: the redraw must not bring it back.
    setEntries(1);
    StateChanges::Note();
    Step();
    EXPECT_FALSE(Popup().GetNode().ActiveInHierarchy()) << "a closed detail stays closed";
}

}  // namespace
}  // namespace ember
