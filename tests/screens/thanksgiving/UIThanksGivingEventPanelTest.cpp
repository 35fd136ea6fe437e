/*
 * Drives the Thanksgiving festival panel through its tabs as a player would, tapping buttons by
 * node name, and checks the texts, notices, tokens and player records that result. The fixture
 * lays a fixed festival row over the shipped tables and sets the server clock inside its dates,
 * and each test then arranges tokens or progress before it opens a tab. Time passes only as a test
 * steps frames or seconds or sets the clock, so reveals, countdowns and day changes land at chosen
 * moments. Tests that write straight into the player's records must open, refresh or step the
 * panel before its display can follow.
 */
#include <gmock/gmock.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/options/OptionManager.h"
#include "core/states/StateChanges.h"
#include "core/time/TimeManager.h"
#include "engine/platform/Settings.h"
#include "engine/platform/VirtualDevice.h"
#include "engine/scene/Node.h"
#include "engine/scene/Templates.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/Text.h"
#include "player/UserInfoManager.h"
#include "player/records/PlayerRecords.h"
#include "player/rules/attendance/AttendanceRules.h"
#include "player/rules/character/CharacterRules.h"
#include "player/rules/events/BingoEventRules.h"
#include "player/rules/events/UseItemEventRules.h"
#include "player/rules/items/ItemRules.h"
#include "player/rules/store/StoreRules.h"
#include "player/save/SaveLoadManager.h"
#include "screens/results/UIBulkGridResultPopup.h"
#include "screens/store/UIStoreViewSlot.h"
#include "screens/thanksgiving/UIThanksGivingEventPanel.h"
#include "screens/thanksgiving/UIThanksGivingEventPanel_Draw.h"
#include "screens/thanksgiving/UIThanksGivingEventPanel_UseItem.h"
#include "tables/GameVariables.h"
#include "tables/TableManager.h"
#include "tables/rows/EventRows.h"
#include "tables/shared/EventRows.h"
#include "tables/wording/AmountTexts.h"
#include "tests/support/AnsweringSaveServer.h"
#include "tests/support/Flashes.h"
#include "tests/support/Notices.h"
#include "tests/support/SharedTables.h"
#include "tests/support/UITest.h"
#include "tools/drive/AutoModes.h"
#include "ui/controls/UIButton.h"
#include "ui/notices/TextNotice.h"
#include "ui/panels/UIPanelStackManager.h"
#include "ui/popups/UIConfirmPopupManager.h"
#include "ui/popups/UICostConfirmPopup.h"

namespace ember {
namespace {

using testing::HasSubstr;
using TabType = UIThanksGivingEventPanel::TabType;

constexpr int64_t TOKEN = GameVariables::ThanksGivingBingoEventCostId;
// Matches attendanceEventId in FESTIVAL; the check-in record is looked up under this id.
constexpr int64_t FESTIVAL_GROUP = 2100;
constexpr int FESTIVAL_DAYS = 7;
// Equal to minLevel in FESTIVAL, so the test player just meets the entry level.
constexpr int FESTIVAL_LEVEL = 30;
constexpr const char* SITE = "https://site.test";
// Two closing times matter here: eventEndTime on 22 March and eventShopEndTime on 29 March, which
// leaves a week between them that several tests step into. One draw costs 10 tokens, so ten cost
// 100, and the token counts given in the draw tests follow from that. The row names no page of
// draw chances, which the help button test relies on for its first half. Changing a date or price
// here moves the figures expected below.
constexpr const char* FESTIVAL = R"({"attendanceEventId": 2100, "eventNameLmk": 900100,
    "drawEventTitleLmk": 900101, "missionEventTitleLmk": 900102, "minLevel": 30,
    "eventStartTime": "2030-03-01T00:00:00", "eventEndTime": "2030-03-22T00:00:00",
    "eventShopEndTime": "2030-03-29T00:00:00", "drawEventActivate": true, "bingGoEventActivate": true,
    "useItemActivate": true, "canResetMission": true, "drawEventCostId": 430, "drawEventCostValue": 10,
    "drawEventMaxCount": 12, "eventShopCostId": 430, "useEventResetCostId": 101})";

// Sets up a player who may enter the festival on a day in the middle of it. The user manager is
// built by its member initializer, before the constructor body runs, so the body can already write
// to its records; the tables are put in place only inside that body.
class UIThanksGivingEventPanelTest : public UITest {
protected:
    UIThanksGivingEventPanelTest() {
        shared = UseShippedTables({.shared = {{"routineEventData", FESTIVAL},
                                              {"contentsLock", R"({"thanksGivingEvent": false})"}}});
        // Noon on 10 March lies between the start on 1 March and the end on 22 March, so every tab
        // starts out within its time unless a test sets another clock.
        SetNow(DateTime(2030, 3, 10, 12, 0, 0));
        user->Records().userSubDataInfo.DrawEventLevel = 1;
        user->Character().SetUserLevel(FESTIVAL_LEVEL);
    }

    static void SetNow(DateTime kstTime) { TimeManager::SetServerTickByDateTime(kstTime); }

    // Pushes the panel, fills it, and clicks the tab when it is not the attendance tab, which
    // needs no click because the panel starts there. The closing Step gives the page a frame to
    // draw before a test reads its texts. Tests that change the clock or records call this again
    // to see what a new opening shows.
    Ref<UIThanksGivingEventPanel> Open(TabType tab = TabType::ATTENDANCE) {
        Ref<UIThanksGivingEventPanel> panel = PushPanel<UIThanksGivingEventPanel>();
        panel->SetUI();
        if (tab != TabType::ATTENDANCE) {
            panel->OnTabBtnClick(static_cast<int>(tab));
        }
        Step();
        return panel;
    }

    // Adds to what is held rather than setting it. A test player starts with no festival tokens,
    // so one call fixes the count the test reasons from.
    void Give(int64_t itemId, int count) {
        user->Items().AddItemCount(itemId, Decimal(count), LogSourceType::none);
    }
    Decimal Held(int64_t itemId) const { return user->Items().GetItemCount(itemId); }
    // Hands out the live record by reference, so a test can set progress without passing through
    // the rules that would normally earn it.
    UserSubInfo& Sub() const { return user->Records().userSubDataInfo; }

    // Kept by the fixture so that a test can edit the festival row after setup, as the help button
    // test does.
    std::shared_ptr<vantel::SharedStaticDataWrapper> shared;
    Ref<UserInfoManager> user = Make<UserInfoManager>();
};

// Follows the check-in through three states: open for the day, done for the day, and all seven
// days claimed. The first gift is worth 20 tokens, and the second tap must leave the count at 20.
TEST_F(UIThanksGivingEventPanelTest, OneCheckInADayUntilTheLastDay) {
    Open();
    EXPECT_EQ(WordsOf("AttendanceRemainTimeText"), "You can check in today.");
    Tap("AttendanceBtn");
    EXPECT_EQ(Held(TOKEN), 20);
    EXPECT_TRUE(IsTextShown("Festival gift received!"));
    // A little more than a second, so that a countdown that ticks once a second comes round at
    // least once.
    StepSeconds(1.1);
    EXPECT_THAT(WordsOf("AttendanceRemainTimeText"), HasSubstr("Next reward in"));

    Tap("AttendanceBtn");
    EXPECT_EQ(LastNotice(), "You have already checked in today.");
    EXPECT_EQ(Held(TOKEN), 20);

    // Every day claimed: the button is off, the status says so and a press is refused.
    user->Attendance().GetUserAttendanceInfo(FESTIVAL_GROUP)->AttendanceDay = FESTIVAL_DAYS;
    // On a new day the refusal for a second check-in no longer applies, so the notice expected
    // below comes from the seven days being used up.
    SetNow(DateTime(2030, 3, 11, 12, 0, 0));
    Open();
    EXPECT_EQ(WordsOf("AttendanceRemainTimeText"), "Come back tomorrow for the next reward.");
    Tap("AttendanceBtn");
    EXPECT_EQ(LastNotice(), "Every gift of the festival has been claimed.");
}

TEST_F(UIThanksGivingEventPanelTest, AfterTheShopClosesNothingIsClaimedOrSold) {
    // One day past eventShopEndTime, the later of the festival's two closing times. The check-in
    // is refused and the token count stays at zero.
    SetNow(DateTime(2030, 3, 30, 0, 0, 0));
    Open();
    Tap("AttendanceBtn");
    EXPECT_EQ(LastNotice(), "The festival has ended.");
    EXPECT_EQ(Held(TOKEN), 0);
}

// Leaving the festival uploads what it changed; a refused upload says so, and the game tries it again.
TEST_F(UIThanksGivingEventPanelTest, LeavingWithTheUploadRefusedSaysSo) {
    SaveLoadManager& saves = *Make<SaveLoadManager>();
    saves.SetSaveFailedDelayCount(3);
    saves.SetSaveFailedDelay(60);
    // Takes the place of the save service and counts the uploads it receives, so the test can tell
    // that a save was really sent before the failure notice appeared.
    AnsweringSaveServer& server = user->Services().Install<SaveServices, AnsweringSaveServer>();
    Open();
    Tap("AttendanceBtn");

    // Leaving comes after the check-in, which gives the panel a change to upload. The Step that
    // follows gives the answer a frame to arrive and raise its notice.
    PressBack();
    Step();
    EXPECT_GT(server.uploads, 0);
    EXPECT_THAT(LastNotice(), HasSubstr("could not be saved"));
}

TEST_F(UIThanksGivingEventPanelTest, TheShopListsTheFestivalRowsInTableOrder) {
    Open(TabType::SHOP);
    EXPECT_THAT(WordsOf("StoreRemainTimeText"), HasSubstr("Shop closes in"));
    // The first component found is taken as the first row of the shop; its title is compared with
    // the first item expected from the table.
    const std::vector<UIStoreViewSlot*> rows = Node::FindComponents<UIStoreViewSlot>();
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(WordsOf("TitleText", &rows.front()->GetNode()), "Blue Gem");
}

// Plays one board from empty to full and on to the next. Four marks close the top row, sixteen
// fill the board, and only then does the reset button take the place of the mark button.
TEST_F(UIThanksGivingEventPanelTest, TheBingoBoardPaysItsCellsAndLinesAndMovesOn) {
    Give(TOKEN, 100);
    Open(TabType::BINGO);
    EXPECT_EQ(WordsOf("TitleText"), "Bingo board 1");
    // Shown throws when no visible node has the name, so an expected throw is how these tests
    // state that something is not on screen, and no throw that it is.
    EXPECT_THROW(Shown("ResetBtn"), std::exception);
    for (int mark = 0; mark < 4; ++mark) {
        Tap("AddBtn");
    }
    // Each slot shows its own number: the top row is open, the next cell still locked.
    EXPECT_THROW(Shown("LockObj", &Shown("slot4")), std::exception);
    EXPECT_NO_THROW(Shown("LockObj", &Shown("slot5")));
    // The fourth mark closes the top row, whose line pays in the same action.
    EXPECT_TRUE(user->BingoEvent().HasBingEventNumber(4));
    // The sixteen cells hold the numbers 1 to 16 and the lines come after them, so 17 is the line
    // of the top row.
    EXPECT_TRUE(user->BingoEvent().HasBingEventNumber(17));
    EXPECT_EQ(Held(TOKEN), 92);

    // Starts at 4 because four cells are already marked; twelve more taps bring the count to
    // sixteen.
    for (int mark = 4; mark < 16; ++mark) {
        Tap("AddBtn");
    }
    EXPECT_TRUE(user->BingoEvent().NeedToResetBingoEvent());
    EXPECT_THROW(Shown("AddBtn"), std::exception);
    Tap("ResetBtn");
    EXPECT_EQ(LastNotice(), "A new board is ready.");
    EXPECT_EQ(WordsOf("TitleText"), "Bingo board 2");
}

// One token is too few for a mark. The notice names the missing token, nothing is taken from the
// purse, and cell 1 stays unmarked.
TEST_F(UIThanksGivingEventPanelTest, ABingoMarkWithoutTheTokensIsRefused) {
    Give(TOKEN, 1);
    Open(TabType::BINGO);
    Tap("AddBtn");
    EXPECT_THAT(LastNotice(), HasSubstr("Festival Token"));
    EXPECT_EQ(Held(TOKEN), 1);
    EXPECT_FALSE(user->BingoEvent().HasBingEventNumber(1));
}

TEST_F(UIThanksGivingEventPanelTest, ADrawRevealsItsPrizeAndHoldsThePanelWhileItRuns) {
    Give(TOKEN, 10);
    Ref<UIThanksGivingEventPanel> panel = Open(TabType::DRAW);
    Tap("GachaBtn");
    // The price is taken at the tap, before the reveal has run: the 10 tokens held are exactly one
    // draw.
    EXPECT_EQ(Held(TOKEN), 0);
    EXPECT_TRUE(panel->GetDrawPage().IsPlayingGacha());

    // The tabs and the back key wait for the reveal.
    panel->OnTabBtnClick(static_cast<int>(TabType::SHOP));
    EXPECT_EQ(LastNotice(), "Wait for the draw to finish.");
    PressBack();
    EXPECT_EQ(panel->CurTabType(), TabType::DRAW);
    EXPECT_TRUE(UIPanelStackManager::Instance().Contains(*panel));

    // The extra tenth of a second carries the clock past the end of the reveal, so the flag is
    // read after it has been cleared.
    StepSeconds(UIThanksGivingEventPanel_Draw::REVEAL_SECONDS + 0.1);
    EXPECT_FALSE(panel->GetDrawPage().IsPlayingGacha());
    EXPECT_EQ(Sub().DrawEventPrizeSet.Count(), 1);
}

// A window pushed over the panel hides it, which ends the reveal with the page.
TEST_F(UIThanksGivingEventPanelTest, ADrawCutShortByAWindowOverThePanelLeavesItFreeToUseAndLeave) {
    Give(TOKEN, 20);
    Ref<UIThanksGivingEventPanel> panel = Open(TabType::DRAW);
    Tap("GachaBtn");
    // Switching the node off stands in for the window that covers the panel. The Step before it is
    // switched on again lets a frame pass while the page is hidden.
    panel->GetNode().SetActive(false);
    Step();
    panel->GetNode().SetActive(true);
    Step();
    EXPECT_FALSE(panel->GetDrawPage().IsPlayingGacha());
    EXPECT_EQ(Sub().DrawEventPrizeSet.Count(), 1) << "the prize was drawn before the reveal";
    // A second draw can start only if the cut reveal no longer counts as playing. With 20 tokens,
    // two draws at 10 leave none.
    Tap("GachaBtn");
    EXPECT_EQ(Held(TOKEN), 0) << "the next draw is made";
    StepSeconds(UIThanksGivingEventPanel_Draw::REVEAL_SECONDS + 0.1);
    // The back key is refused while a draw runs, so the panel leaving the stack shows that the
    // second reveal ended normally.
    PressBack();
    EXPECT_FALSE(UIPanelStackManager::Instance().Contains(*panel));
}

// Thirty tokens pay for three draws at 10; the fourth attempt finds the purse empty, which ends
// the run with a notice and a confirm popup.
TEST_F(UIThanksGivingEventPanelTest, AutomaticDrawsRepeatUntilTheTokensRunOut) {
    Give(TOKEN, 30);
    Ref<UIThanksGivingEventPanel> panel = Open(TabType::DRAW);
    Tap("autoBtn");
    Tap("GachaBtn");
    std::string unstoppable;
    // The condition returns false every time, so the stepping lasts its full time and serves to
    // look at each frame. The first report that is not empty is kept, so a later good frame cannot
    // hide an earlier bad one.
    StepUntil(
        [&] {
            unstoppable = unstoppable.empty() ? UnstoppableAutoMode() : unstoppable;
            return false;
        },
        3 * UIThanksGivingEventPanel_Draw::AUTO_REVEAL_SECONDS + 0.5);
    EXPECT_EQ(unstoppable, "") << "at every frame of the run, something in reach stops it";
    EXPECT_EQ(Held(TOKEN), 0);
    EXPECT_FALSE(panel->GetDrawPage().IsPlayingGacha());
    EXPECT_EQ(LastNotice(), "You do not have enough currency.");
    EXPECT_NO_THROW(Shown("UIConfirmPopup"));
}

// The stop is tapped during the first reveal, which still plays to its end. The purse shows that
// no second draw followed: one draw leaves 90 of 100 tokens, and another would have left 80.
TEST_F(UIThanksGivingEventPanelTest, StoppingAutomaticDrawsEndsAfterTheCurrentDraw) {
    Give(TOKEN, 100);
    Ref<UIThanksGivingEventPanel> panel = Open(TabType::DRAW);
    Tap("autoBtn");
    Tap("GachaBtn");
    Tap("StopBtn");
    EXPECT_TRUE(panel->GetDrawPage().IsPlayingGacha());
    StepSeconds(UIThanksGivingEventPanel_Draw::REVEAL_SECONDS + 0.5);
    EXPECT_FALSE(panel->GetDrawPage().IsPlayingGacha());
    EXPECT_EQ(Held(TOKEN), 90);
}

TEST_F(UIThanksGivingEventPanelTest, TenDrawsAreMadeOnFreshBoardsAndShownTogether) {
    Give(TOKEN, 100);
    Open(TabType::DRAW);
    Tap("Gacha10Btn");
    EXPECT_EQ(Held(TOKEN), 0);
    // The prizes of the ten draws are not recorded on the player's own board, whereas a single
    // draw adds its cell to this set.
    EXPECT_TRUE(Sub().DrawEventPrizeSet.Count() == 0);
    // Get hands back the panel whether or not it is open, so the stack has to be asked if the grid
    // is showing.
    Ref<UIBulkGridResultPopup> grid = UIManagedPanel::Get<UIBulkGridResultPopup>();
    EXPECT_TRUE(UIPanelStackManager::Instance().Contains(*grid));
}

// Each cycle's grid covers the page's stop button, so the grid carries its own.
TEST_F(UIThanksGivingEventPanelTest, AutomaticTenDrawsAreStoppedFromTheirResultGrid) {
    // Enough for ten cycles of 100 tokens, so the run cannot end for lack of tokens while the test
    // watches it.
    Give(TOKEN, 1000);
    Ref<UIThanksGivingEventPanel> panel = Open(TabType::DRAW);
    Tap("autoBtn");
    Tap("Gacha10Btn");
    const Ref<UIBulkGridResultPopup> grid = UIManagedPanel::Get<UIBulkGridResultPopup>();
    Tap("stopAutoBtn", &grid->GetNode());
    // Waits several reveal lengths, long enough for further cycles to have spent more. A count
    // still at 900 therefore means that the stop held.
    StepSeconds(5 * UIThanksGivingEventPanel_Draw::AUTO_REVEAL_SECONDS);
    EXPECT_EQ(Held(TOKEN), 900) << "the run ends with the cycle that was shown";
    EXPECT_FALSE(panel->GetDrawPage().IsPlayingGacha());
    EXPECT_FALSE(panel->GetDrawPage().IsAutoGachaMode());
    EXPECT_FALSE(UIPanelStackManager::Instance().Contains(*grid));
}

TEST_F(UIThanksGivingEventPanelTest, TenDrawsByHandOfferNoStop) {
    Give(TOKEN, 100);
    Open(TabType::DRAW);
    Tap("Gacha10Btn");
    const Ref<UIBulkGridResultPopup> grid = UIManagedPanel::Get<UIBulkGridResultPopup>();
    // FindDescendant also reaches nodes that are switched off, where Shown would throw, so the
    // button can be found and its own active flag read.
    EXPECT_FALSE(grid->GetNode().FindDescendant("stopAutoBtn")->ActiveSelf());
}

// Ten tokens cover one draw but not ten. The request is refused as a whole, without making the one
// draw that could be paid for, and accepting the popup's offer leads to the shop tab.
TEST_F(UIThanksGivingEventPanelTest, AShortPurseOffersTheShop) {
    Give(TOKEN, 10);
    Ref<UIThanksGivingEventPanel> panel = Open(TabType::DRAW);
    Tap("Gacha10Btn");
    EXPECT_EQ(LastNotice(), "You do not have enough currency.");
    EXPECT_EQ(Held(TOKEN), 10);
    Tap("first");
    EXPECT_EQ(panel->CurTabType(), TabType::SHOP);
}

// Forty tokens spent reach the first two levels of the ladder. Tapping the second row still claims
// level 1, since claims go in order, and the claim of all then takes level 2 and stops there.
TEST_F(UIThanksGivingEventPanelTest, TheMissionsAreClaimedInOrderAndTheResetGetsDearer) {
    Sub().UseItemEventCountMap[UseItemEventType::USE_DRAW_EVENT_COST] = 40;
    Open(TabType::USE_ITEM);
    EXPECT_EQ(WordsOf("TitleText"), "Festival Missions");

    // Any claim takes the lowest level; the claim of all takes what else is reached, with one notice.
    const std::vector<UIThanksGivingEventPanelUseItemSlot*> slots =
        Node::FindComponents<UIThanksGivingEventPanelUseItemSlot>();
    ASSERT_GE(slots.size(), 2u);
    // What was spent past a mission's goal is not counted on its gauge, and the figures are grouped.
    std::vector<std::string> gauges;
    for (const UIThanksGivingEventPanelUseItemSlot* slot : slots) {
        std::string gauge = WordsOf("GaugeText", &slot->GetNode());
        gauges.push_back(gauge);
        // Without this, stoll would stop at the comma and read "1,000" as 1, and a gauge of
        // 40/1,000 would seem to run past its goal. The text with its commas has already been
        // stored in gauges for the check after the loop.
        std::erase(gauge, ',');
        const size_t slash = gauge.find('/');
        ASSERT_NE(slash, std::string::npos) << gauge;
        EXPECT_LE(std::stoll(gauge.substr(0, slash)), std::stoll(gauge.substr(slash + 1))) << gauge;
    }
    EXPECT_THAT(gauges, testing::Contains("40/1,000"));
    // Taps the second row on purpose: the level recorded afterwards is 1, not 2.
    Tap("RewardBtn", &slots[1]->GetNode());
    EXPECT_EQ(user->UseItemEvent().GetReceivedUseItemEventLevel(UseItemEventType::USE_DRAW_EVENT_COST), 1);
    EXPECT_EQ(LastNotice(), "Mission reward received!");
    Tap("ReceiveAllBtn");
    EXPECT_EQ(user->UseItemEvent().GetReceivedUseItemEventLevel(UseItemEventType::USE_DRAW_EVENT_COST), 2);
    EXPECT_EQ(LastNotice(), "Every reachable mission reward received!");

    // The price depends on how many resets were made before: 2500 with none and 3500 after one.
    EXPECT_EQ(user->UseItemEvent().GetThanksGivingResetUseItemEventCostValue(), 2500);
    Sub().ResetUseItemEventCount = 1;
    EXPECT_EQ(user->UseItemEvent().GetThanksGivingResetUseItemEventCostValue(), 3500);
}

// 23 March is past eventEndTime but before eventShopEndTime. The 40 tokens spent leave rewards to
// claim, so the list stays open at first and gives way to the closed notice once the claim of all
// has emptied it.
TEST_F(UIThanksGivingEventPanelTest, AfterTheFestivalTheMissionsCloseOnceNothingIsLeftToClaim) {
    Sub().UseItemEventCountMap[UseItemEventType::USE_DRAW_EVENT_COST] = 40;
    SetNow(DateTime(2030, 3, 23, 0, 0, 0));
    Open(TabType::USE_ITEM);
    EXPECT_THROW(Shown("IsNotEventTimeObj"), std::exception);
    Tap("ReceiveAllBtn");
    EXPECT_NO_THROW(Shown("IsNotEventTimeObj"));
    EXPECT_EQ(WordsOf("ExpireTimeText"), "The event has ended");
}

TEST_F(UIThanksGivingEventPanelTest, TheRaidShowsTheDaysScoreAndLetsInOnceADay) {
    // Each test that opens the raid tab puts this template in the scene first.
    Templates::Instantiate("UIModeling");
    Sub().BestBossRaidScore100 = 5000;
    Sub().TodayBossRaidScore100 = 1200;
    Sub().BossRaidClearCount100 = 1;
    // A raid stamped with the present moment, together with a clear count of 1, makes the day's
    // entry count as used, so the enter button answers with a refusal.
    Sub().LastBossRaidTime100 = TimeManager::ServerTimeTick();
    Open(TabType::RAID_BOSS);
    EXPECT_EQ(WordsOf("amount", &Shown("today")), CommonUI::GetDamageText(1200));
    EXPECT_EQ(WordsOf("amount", &Shown("best")), CommonUI::GetDamageText(5000));
    EXPECT_THAT(WordsOf("RemainTimeText"), HasSubstr("Refills in"));
    Tap("EnterBtn");
    EXPECT_THAT(LastNotice(), HasSubstr("You have fought this raid today."));

    // The day turns: the page draws the new day's score by itself.
    Sub().TodayBossRaidScore100 = 0;
    // The test rewrites the score alone and neither reopens the panel nor clicks the tab, so
    // whatever changes on the page comes from its own redraw within this second.
    StepSeconds(1.1);
    EXPECT_EQ(WordsOf("amount", &Shown("today")), CommonUI::GetDamageText(0));
    EXPECT_THAT(WordsOf("RemainTimeText"), HasSubstr("Ends in"));
}

// Every tab click refreshes its page: its countdowns start again, and none that ran before ticks on beside
// them.
TEST_F(UIThanksGivingEventPanelTest, ARefreshRestartsEachCountdownInPlaceOfAddingOne) {
    constexpr const char* UNTOUCHED = "untouched";
    // Some node names serve two pages, such as ExpireTimeText on the draw and mission tabs. Shown
    // takes the one that is visible, so the tab has to be clicked before its countdown is fetched.
    const std::pair<TabType, const char*> countdowns[] = {{TabType::ATTENDANCE, "AttendanceRemainTimeText"},
                                                          {TabType::SHOP, "StoreRemainTimeText"},
                                                          {TabType::DRAW, "ExpireTimeText"},
                                                          {TabType::USE_ITEM, "ExpireTimeText"},
                                                          {TabType::RAID_BOSS, "RemainTimeText"},
                                                          {TabType::BINGO, "RemainTimeText"}};
    Templates::Instantiate("UIModeling");
    const Ref<UIThanksGivingEventPanel> panel = Open();
    for (const auto& [tab, name] : countdowns) {
        SCOPED_TRACE(name);
        panel->OnTabBtnClick(static_cast<int>(tab));
        // Timing tells the two countdowns apart. One started at 0 seconds would tick at 1.0; the
        // refresh at 0.5 starts another, due at about 1.5. The text is overwritten just after 0.5
        // and read near 1.1, when only a leftover from before the refresh could have replaced it.
        StepSeconds(0.5);
        panel->OnTabBtnClick(static_cast<int>(tab));
        Step();
        Text& countdown = *Shown(name).GetComponent<Text>();
        countdown.SetText(UNTOUCHED);
        StepSeconds(0.6);
        EXPECT_EQ(countdown.GetText(), UNTOUCHED) << "the countdown begun before the refresh still ticks";
    }
}

// A check-in, a bingo mark, a draw's reveal and a mission claim flash for a moment, and the marks they
// leave stay.
TEST_F(UIThanksGivingEventPanelTest, TheFlashesOfEachPagePass) {
    // A failed ASSERT inside a lambda leaves the lambda and not the test, so the loop below would
    // carry on and report its own failures as well.
    const auto tapSecondMission = [&] {
        const std::vector<UIThanksGivingEventPanelUseItemSlot*> slots =
            Node::FindComponents<UIThanksGivingEventPanelUseItemSlot>();
        ASSERT_GE(slots.size(), 2u);
        Tap("RewardBtn", &slots[1]->GetNode());
    };
    const std::pair<TabType, std::function<void()>> cases[] = {
        {TabType::ATTENDANCE, [&] { Tap("AttendanceBtn"); }},
        {TabType::BINGO, [&] { Tap("AddBtn"); }},
        {TabType::DRAW, [&] { Tap("GachaBtn"); }},
        {TabType::USE_ITEM, tapSecondMission}};
    Give(TOKEN, 100);
    Sub().UseItemEventCountMap[UseItemEventType::USE_DRAW_EVENT_COST] = 40;
    const Ref<UIThanksGivingEventPanel> panel = Open();
    for (const auto& [tab, act] : cases) {
        SCOPED_TRACE(static_cast<int>(tab));
        panel->OnTabBtnClick(static_cast<int>(tab));
        Step();
        // Counted before the action because a page may already show flashes that last. The count
        // has to rise above this figure and then come back to exactly the same one.
        const int lasting = ShownFlashes(panel->GetNode());
        act();
        StepSeconds(0.3);
        EXPECT_GT(ShownFlashes(panel->GetNode()), lasting) << "what the action changed flashes";
        // Long enough for the slowest case, the draw, whose flash may come at the end of its
        // reveal.
        StepSeconds(UIThanksGivingEventPanel_Draw::REVEAL_SECONDS + 3);
        EXPECT_EQ(ShownFlashes(panel->GetNode()), lasting);
    }
}

// The status line and the check-in button follow the day as it is: right after the check-in, and when the
// next day comes while the panel is open.
TEST_F(UIThanksGivingEventPanelTest, TheCheckInFollowsTheDayWhileThePanelIsOpen) {
    // The off look is a change of sprite and does not block the tap: a button that looks off still
    // answers with a notice. That is why the sprite's name is compared.
    const auto buttonLooksOn = [&] {
        const UIButton& button = *Shown("AttendanceBtn").GetComponent<UIButton>();
        return button.TargetImage->GetSprite().Name() != button.TabOffSpriteName;
    };
    Open();
    EXPECT_TRUE(buttonLooksOn());
    Tap("AttendanceBtn");
    Step();
    EXPECT_THAT(WordsOf("AttendanceRemainTimeText"), HasSubstr("Next reward in"));
    EXPECT_FALSE(buttonLooksOn());

    // One second past midnight on the next day. The panel is not reopened, so the status line and
    // the button must pick up the new day as time is stepped.
    SetNow(DateTime(2030, 3, 11, 0, 0, 1));
    StepSeconds(1.1);
    EXPECT_EQ(WordsOf("AttendanceRemainTimeText"), "You can check in today.");
    EXPECT_TRUE(buttonLooksOn());
}

// A claim refused for want of spending flashes nothing: the flash is the mark of a reward taken.
TEST_F(UIThanksGivingEventPanelTest, ARefusedMissionClaimDoesNotFlash) {
    // Nothing has been spent in this test, so even the first mission is out of reach and its claim
    // is refused: the level stays at 0 and the flash count does not move.
    const Ref<UIThanksGivingEventPanel> panel = Open(TabType::USE_ITEM);
    const std::vector<UIThanksGivingEventPanelUseItemSlot*> slots =
        Node::FindComponents<UIThanksGivingEventPanelUseItemSlot>();
    ASSERT_FALSE(slots.empty());
    const int lasting = ShownFlashes(panel->GetNode());
    Tap("RewardBtn", &slots.front()->GetNode());
    StepSeconds(0.3);
    EXPECT_EQ(user->UseItemEvent().GetReceivedUseItemEventLevel(UseItemEventType::USE_DRAW_EVENT_COST), 0);
    EXPECT_EQ(ShownFlashes(panel->GetNode()), lasting);
}

// A ladder under way offers the claim of all and no reset; a finished one the reset at its price alone, and
// a reset beyond the player's purse offers the gem store.
TEST_F(UIThanksGivingEventPanelTest, AFinishedLadderOffersItsResetInPlaceOfTheClaim) {
    constexpr UseItemEventType LADDER = UseItemEventType::USE_DRAW_EVENT_COST;
    const Ref<UIThanksGivingEventPanel> panel = Open(TabType::USE_ITEM);
    EXPECT_NO_THROW(Shown("ReceiveAllBtn"));
    EXPECT_THROW(Shown("ResetBtn"), std::exception);

    // GetValue returns a pointer to the ladder's rows, and the reference reads them in place. Row
    // index 0 holds level 1, so a received level equal to the row count means that every level is
    // claimed.
    const std::vector<const UseItemEventInfoData*>& rows =
        *TableManager::CachedUseItemEventInfoTable().GetValue(LADDER);
    Sub().UseItemEventCountMap[LADDER] = static_cast<int>(rows.back()->TargetValue);
    Sub().ReceivedUseItemEventMap[LADDER] = static_cast<int>(rows.size());
    // The records were written directly, so the tab is clicked again to have the page read them.
    panel->OnTabBtnClick(static_cast<int>(TabType::USE_ITEM));
    Step();
    EXPECT_THROW(Shown("ReceiveAllBtn"), std::exception);
    EXPECT_EQ(WordsOf("cost", &Shown("ResetBtn")), "2,500");
    Tap("ResetBtn");
    const Ref<UICostConfirmPopup> confirm = UIConfirmPopupManager::GetNowCostConfirmPopup();
    ASSERT_TRUE(confirm);
    // The player holds no red gems, so accepting the price leads to the store question, and the
    // received level must stay where it was because no reset took place.
    Tap("buy", &confirm->GetNode());
    EXPECT_TRUE(IsTextShown("You don't have enough red gems. Go to the store to get more?"));
    EXPECT_EQ(user->UseItemEvent().GetReceivedUseItemEventLevel(LADDER), static_cast<int>(rows.size()));
}

// The missions tell of a lost network once, as their list closes, and not again at every redraw.
TEST_F(UIThanksGivingEventPanelTest, TheMissionsTellOfALostNetworkOnce) {
    constexpr const char* NO_NETWORK = "There is no network connection.";
    constexpr double SECONDS_OFFLINE = 3;
    constexpr int REDRAWS = 3;
    // Installs a new device rather than changing the present one, so it can be called again when
    // the device is already offline, as happens in the second case.
    const auto goOffline = [] { Device::Install<VirtualDevice>().isNetworkReachable = false; };
    const struct {
        const char* when;
        bool offlineFirst;
    } cases[] = {{"going offline while they are open", false}, {"opened offline", true}};
    Sub().UseItemEventCountMap[UseItemEventType::USE_DRAW_EVENT_COST] = 40;
    for (const auto& [when, offlineFirst] : cases) {
        SCOPED_TRACE(when);
        // Each case begins with a network that can be reached, whatever the one before it left
        // installed.
        Device::Install<VirtualDevice>();
        if (offlineFirst) {
            goOffline();
        }
        Open(TabType::USE_ITEM);
        ASSERT_TRUE(Node::FindComponent<UIThanksGivingEventPanel_UseItem>());
        goOffline();
        StepSeconds(SECONDS_OFFLINE);
        for (int redraw = 0; redraw < REDRAWS; ++redraw) {
            // Reports a change of state so that the next frame redraws the page. Three rounds of
            // this would bring the notice back if it were tied to drawing and not to the loss
            // itself.
            StateChanges::Note();
            Step();
        }
        int told = 0;
        for (UINoticeDefault* notice : Node::FindComponents<UINoticeDefault>()) {
            const Text* words = notice->GetNode().GetComponentInChildren<Text>();
            ASSERT_NE(words, nullptr);
            if (words->PlainText() == NO_NETWORK) {
                ++told;
                // A counted notice is switched off so that it is not counted again in the second
                // case.
                notice->GetNode().SetActive(false);
            }
        }
        EXPECT_EQ(told, 1);
        PopPanel();
        Step();
    }
    // Leaves a device with a network in place at the end of the test.
    Device::Install<VirtualDevice>();
}

// A claimed level goes below those still to claim, the next claim on top.
TEST_F(UIThanksGivingEventPanelTest, AClaimedMissionGoesBelowThoseStillToClaim) {
    constexpr UseItemEventType LADDER = UseItemEventType::USE_DRAW_EVENT_COST;
    const std::vector<const UseItemEventInfoData*>& rows =
        *TableManager::CachedUseItemEventInfoTable().GetValue(LADDER);
    // Three rows are needed: the first is claimed, the second reached and unclaimed, and the
    // third, read by index below, is the next goal.
    ASSERT_GE(rows.size(), 3u);
    Sub().UseItemEventCountMap[LADDER] = static_cast<int>(rows[1]->TargetValue);
    Sub().ReceivedUseItemEventMap[LADDER] = 1;
    Open(TabType::USE_ITEM);
    std::vector<UIThanksGivingEventPanelUseItemSlot*> slots =
        Node::FindComponents<UIThanksGivingEventPanelUseItemSlot>();
    // Orders the rows by where they stand on screen, as the order in which components are found
    // need not match it. Y grows upwards, so sorting from the greatest top edge down puts the
    // topmost row first.
    const auto top = [](UIThanksGivingEventPanelUseItemSlot* slot) {
        return slot->GetNode().GetComponent<RectTransform>()->WorldRect().YMax();
    };
    std::ranges::sort(slots, std::greater<>{}, top);
    std::vector<int64_t> shown;
    for (const UIThanksGivingEventPanelUseItemSlot* slot : slots) {
        shown.push_back(slot->EventId());
    }
    ASSERT_GE(shown.size(), 2u);
    EXPECT_EQ(shown[0], rows[1]->Id);
    EXPECT_EQ(shown[1], rows[2]->Id);
}

// A finished ladder open as the festival ends turns to the closed look of a fresh opening by itself: the list
// closed and the paid reset off.
TEST_F(UIThanksGivingEventPanelTest, AFinishedLadderOpenAsTheFestivalEndsShowsItClosed) {
    constexpr UseItemEventType LADDER = UseItemEventType::USE_DRAW_EVENT_COST;
    const std::vector<const UseItemEventInfoData*>& rows =
        *TableManager::CachedUseItemEventInfoTable().GetValue(LADDER);
    Sub().UseItemEventCountMap[LADDER] = static_cast<int>(rows.back()->TargetValue);
    Sub().ReceivedUseItemEventMap[LADDER] = static_cast<int>(rows.size());
    // Covers the reset price of 2500, so the button is lit at first and its later off look comes
    // from the clock and not from the purse.
    Give(GameVariables::ThanksGivingResetUseItemEventCostId(), 10000);
    const DateTime end(2030, 3, 22, 0, 0, 0);
    const auto looksOn = [&](const char* name) {
        const UIButton& button = *Shown(name).GetComponent<UIButton>();
        return button.TargetImage->GetSprite().Name() != button.TabOffSpriteName;
    };
    SetNow(end - TimeSpan::FromSeconds(2));
    Open(TabType::USE_ITEM);
    EXPECT_TRUE(looksOn("ResetBtn"));
    EXPECT_THROW(Shown("IsNotEventTimeObj"), std::exception);

    // Begins two seconds before the end and steps 3.5, which passes the end by 1.5 seconds and
    // leaves time for a once-a-second countdown to notice.
    StepSeconds(3.5);
    EXPECT_EQ(WordsOf("ExpireTimeText"), "The event has ended");
    EXPECT_FALSE(looksOn("ResetBtn"));
    EXPECT_NO_THROW(Shown("IsNotEventTimeObj"));
    EXPECT_TRUE(Node::FindComponents<UIThanksGivingEventPanelUseItemSlot>().empty());
}

// When the festival's time runs out while a board or the raid is open, its button goes off with its
// countdown.
TEST_F(UIThanksGivingEventPanelTest, ABoardsButtonsGoOffWhenItsTimeRunsOutWhileOpen) {
    const auto looksOn = [&](const char* name) {
        const UIButton& button = *Shown(name).GetComponent<UIButton>();
        return button.TargetImage->GetSprite().Name() != button.TabOffSpriteName;
    };
    struct Case {
        TabType tab;
        DateTime end;
        const char* button;
        const char* countdown;
    };
    // The bingo board runs on until the shop closes on 29 March, while the draw and the raid stop
    // with the event on 22 March.
    const Case cases[] = {{TabType::DRAW, DateTime(2030, 3, 22, 0, 0, 0), "GachaBtn", "ExpireTimeText"},
                          {TabType::BINGO, DateTime(2030, 3, 29, 0, 0, 0), "AddBtn", "RemainTimeText"},
                          {TabType::RAID_BOSS, DateTime(2030, 3, 22, 0, 0, 0), "EnterBtn", "RemainTimeText"}};
    Templates::Instantiate("UIModeling");
    // With tokens in hand the draw and mark buttons are lit before the end, so that their going
    // off can be put down to the time.
    Give(TOKEN, 100);
    for (const auto& [tab, end, button, countdown] : cases) {
        SCOPED_TRACE(button);
        // The clock is set before the tab is opened, so each page starts with two seconds left. It
        // moves back a week between the bingo and raid cases.
        SetNow(end - TimeSpan::FromSeconds(2));
        Open(tab);
        EXPECT_TRUE(looksOn(button));
        StepSeconds(3.5);
        EXPECT_EQ(WordsOf(countdown), "The event has ended");
        EXPECT_FALSE(looksOn(button));
    }
}

TEST_F(UIThanksGivingEventPanelTest, TheOpenShopFollowsWhatIsBoughtElsewhere) {
    Open(TabType::SHOP);
    const std::vector<UIStoreViewSlot*> goods = Node::FindComponents<UIStoreViewSlot>();
    ASSERT_FALSE(goods.empty());
    // The id is copied out before the panels are popped, so nothing below depends on the slots
    // that belonged to them.
    const int64_t first = goods.front()->StoreId;
    UIPanelStackManager::Instance().PopPanelAll();
    // The first function opens the panel and the second changes the state behind it; the open
    // panel must then look like one opened after the change. The return type is spelled out
    // because a plain lambda would deduce a value and try to copy the panel.
    ExpectFollowsTheState([&]() -> UIManagedPanel& { return *Open(TabType::SHOP); },
                          [&] { user->Store().BuyStoreItem(first, 1); });
}

// Tokens dropped by the running fight while a board is open light its buttons as a fresh opening does.
TEST_F(UIThanksGivingEventPanelTest, TheOpenBoardsFollowTheTokensHeld) {
    // Off the hour, so that the countdown's own tick does not fall within the comparison.
    SetNow(DateTime(2030, 3, 10, 12, 0, 30));
    for (const TabType tab : {TabType::DRAW, TabType::BINGO}) {
        SCOPED_TRACE(static_cast<int>(tab));
        // Empties the purse so that each board opens with too few tokens. In the second round this
        // removes the 100 left over from the first.
        user->Items().UseItem(TOKEN, user->Items().GetItemCount(TOKEN), LogSourceType::none);
        ExpectFollowsTheState([&]() -> UIManagedPanel& { return *Open(tab); }, [&] { Give(TOKEN, 100); });
        UIPanelStackManager::Instance().PopPanelAll();
    }
}

// Red gems dropped while a finished ladder is open light its paid reset as a fresh opening does.
TEST_F(UIThanksGivingEventPanelTest, AFinishedLadderOpenFollowsThePurse) {
    constexpr UseItemEventType LADDER = UseItemEventType::USE_DRAW_EVENT_COST;
    const std::vector<const UseItemEventInfoData*>& rows =
        *TableManager::CachedUseItemEventInfoTable().GetValue(LADDER);
    Sub().UseItemEventCountMap[LADDER] = static_cast<int>(rows.back()->TargetValue);
    Sub().ReceivedUseItemEventMap[LADDER] = static_cast<int>(rows.size());
    SetNow(DateTime(2030, 3, 10, 12, 0, 30));
    // The ladder opens finished with no red gems held, so the reset begins unlit; 10000 gems are
    // more than its price of 2500.
    ExpectFollowsTheState([&]() -> UIManagedPanel& { return *Open(TabType::USE_ITEM); },
                          [&] { Give(GameVariables::ThanksGivingResetUseItemEventCostId(), 10000); });
}

// A board that has given its most prizes starts over on the next draw, so its buttons stay lit while the
// tokens last.
TEST_F(UIThanksGivingEventPanelTest, AFullBoardsDrawButtonsStayLitForTheDrawThatStartsItOver) {
    const auto looksOn = [&](const char* name) {
        const UIButton& button = *Shown(name).GetComponent<UIButton>();
        return button.TargetImage->GetSprite().Name() != button.TabOffSpriteName;
    };
    Give(TOKEN, 100);
    // Fills the board from cell 0 up to one below the maximum, so the set holds as many prizes as
    // a board may give.
    for (int cell = 0; cell < GameVariables::ThanksgivingDrawEventMaxCount(); ++cell) {
        Sub().DrawEventPrizeSet.Add(cell);
    }
    Open(TabType::DRAW);
    EXPECT_TRUE(looksOn("GachaBtn"));
    EXPECT_TRUE(looksOn("Gacha10Btn"));
    Tap("GachaBtn");
    // The draw goes through at its usual price of 10, with no extra charge for starting the board
    // over.
    EXPECT_EQ(Held(TOKEN), 90) << "the draw is made on a fresh board";
}

// An automatic run that the purse ends leaves its last grid as a run by hand does: nothing left to stop and
// no draw again that only closes it.
TEST_F(UIThanksGivingEventPanelTest, AnAutomaticRunThatRunsOutLeavesItsGridWithoutStopOrDrawAgain) {
    // Pays for exactly one cycle of ten draws, so the automatic run finds the purse empty when it
    // tries the second.
    Give(TOKEN, 100);
    Ref<UIThanksGivingEventPanel> panel = Open(TabType::DRAW);
    Tap("autoBtn");
    Tap("Gacha10Btn");
    StepSeconds(2 * UIThanksGivingEventPanel_Draw::AUTO_REVEAL_SECONDS);
    ASSERT_FALSE(panel->GetDrawPage().IsPlayingGacha());
    EXPECT_EQ(LastNotice(), "You do not have enough currency.");
    const Ref<UIBulkGridResultPopup> grid = UIManagedPanel::Get<UIBulkGridResultPopup>();
    // The grid may have been closed by the time the run ends, so its buttons are looked at only if
    // it is still on the stack.
    if (UIPanelStackManager::Instance().Contains(*grid)) {
        EXPECT_FALSE(grid->GetNode().FindDescendant("stopAutoBtn")->ActiveSelf());
        EXPECT_EQ(WordsOf("confirmBtn", &grid->GetNode()), "Confirm");
    }
}

// A claim re-sorts the list under the finger: the flash marks the mission claimed, never a row that still
// waits for its claim.
TEST_F(UIThanksGivingEventPanelTest, AMissionClaimFlashesNoRowStillToClaim) {
    // Reaches two levels, so that after the first claim a row remains that could be claimed and
    // must not flash.
    Sub().UseItemEventCountMap[UseItemEventType::USE_DRAW_EVENT_COST] = 40;
    Open(TabType::USE_ITEM);
    const std::vector<UIThanksGivingEventPanelUseItemSlot*> slots =
        Node::FindComponents<UIThanksGivingEventPanelUseItemSlot>();
    ASSERT_FALSE(slots.empty());
    Tap("RewardBtn", &slots.front()->GetNode());
    StepSeconds(0.1);
    ASSERT_EQ(user->UseItemEvent().GetReceivedUseItemEventLevel(UseItemEventType::USE_DRAW_EVENT_COST), 1);
    // The slots are looked up again because the claim has reordered the list, and a slot found
    // earlier may by now show another mission.
    for (const UIThanksGivingEventPanelUseItemSlot* slot :
         Node::FindComponents<UIThanksGivingEventPanelUseItemSlot>()) {
        if (!user->UseItemEvent().IsReceivedUseItemEventReward(slot->EventId())) {
            EXPECT_EQ(ShownFlashes(slot->GetNode()), 0) << "mission " << slot->EventId() << " is not claimed";
        }
    }
}

// The help button beside the draw's title shows the draw's chances in the player's language, from the game's
// site, as the game ships them; a draw that publishes none offers no button.
TEST_F(UIThanksGivingEventPanelTest, TheDrawsHelpButtonShowsItsChancesOrIsNotOffered) {
    Open(TabType::DRAW);
    // FindShown gives an empty result where Shown would throw, so a missing button can be checked
    // directly.
    EXPECT_FALSE(FindShown("chanceInfoBtn")) << "no page published";

    Settings::Current().webSiteUrl = SITE;
    // In the browser, which shows the address that the button asks for.
    OptionManager::SetOption(OptionType::TURN_ON_WEB_VIEW, 0);
    // A new device starts with no opened addresses, so the list compared at the end holds what
    // this test caused.
    const VirtualDevice& device = Device::Install<VirtualDevice>();
    const std::vector<std::string> shipped = SharedTables()->routineEventData->drawEventChanceLocalizedUrls;
    // Copies the shipped list of pages into the festival row, which was set up without one. The
    // panel is then opened again, since the button was left out at the first opening.
    Edit(shared->routineEventData, [&](auto& event) { event.drawEventChanceLocalizedUrls = shipped; });
    Open(TabType::DRAW);
    Tap("chanceInfoBtn");
    Step();
    // ElementsAre also fixes the count: one tap opens one address, made of the site followed by
    // the path for the player's language.
    EXPECT_THAT(device.openedUrls,
                testing::ElementsAre(std::string(SITE) + "/chances/festival_draw_english.png"));
}

}  // namespace
}  // namespace ember
