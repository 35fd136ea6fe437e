/*
 * Runs the lucky pig popup and its main screen icon against scripted server answers. Record turns
 * a Coins value into the server's JSON, Open scripts it for the state URL, pushes the popup and
 * steps the clock, and the tests then tap and read texts, notices, item counts and the requests
 * sent. An answer has to be scripted before the call that asks for it, and the clock stepped
 * before its effects are checked. The icon fixture builds on the popup's, but feeds the model
 * directly through AsyncData, without opening the popup.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/input/InputManager.h"
#include "core/input/LoadingDeem.h"
#include "core/time/TimeManager.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "player/models/contents_open/ContentsOpen.h"
#include "player/models/lucky_pig/LuckyPig.h"
#include "player/rules/items/ItemRules.h"
#include "screens/items/UIItemSlot.h"
#include "screens/lucky_pig/UILuckyPigIcon.h"
#include "screens/lucky_pig/UILuckyPigInfoPopup.h"
#include "screens/lucky_pig/UILuckyPigPopup.h"
#include "screens/results/UIBulkUpgradeResultPopup.h"
#include "tables/GameVariables.h"
#include "tables/shared/ContentsOpenType.h"
#include "tests/support/FollowsTheState.h"
#include "tests/support/Notices.h"
#include "tests/support/PanelSessionTest.h"
#include "tests/support/ServerTimes.h"
#include "tests/support/UITest.h"
#include "ui/panels/UIPanelStackManager.h"

namespace ember {
namespace {

using Player::LuckyPig;

constexpr const char* STATE_URL = "/lucky-pig/7";
constexpr const char* OBTAIN_URL = "/lucky-pig/7/coin/obtain";
constexpr const char* USE_URL = "/lucky-pig/7/coin/use";
// Stepped after a request so that its scripted answer has arrived and been shown.
constexpr double ANSWER_SECONDS = 1;
/// Long enough for a notice to have gone.
constexpr double NOTICE_SECONDS = 10;

/// Two levels; the first has a prize without a chance between two that can be won.
const vantel::ShippedSharedTables::JsonByKey LEVELS = {
    {"luckyPigData", R"([
        {"id": 0, "purchaseRedgemAmount": 30, "accPurchaseRedgemAmount": 30,
         "rewardRedgemAmount": [10, 20, 30], "rewardRedgemRate": [0.5, 0, 0.5]},
        {"id": 1, "purchaseRedgemAmount": 50, "accPurchaseRedgemAmount": 80,
         "rewardRedgemAmount": [5], "rewardRedgemRate": [1]}])"},
};

// The state of one record. The defaults describe the first level, with its goal of 30 and no
// coins, so a test names only the fields that matter to it. The level counts from zero: level 0
// reads "Pig Level 1" on screen.
struct Coins {
    int level = 0;
    int left = 0;
    int obtainable = 0;
    int used = 0;
    int spent = 0;
    int goal = 30;
    int prize = 0;
};

/// The lucky pig popup over a scripted server.
class UILuckyPigPopupTest : public PanelSessionTest<UILuckyPigPopup> {
protected:
    UILuckyPigPopupTest() : PanelSessionTest(LEVELS) {}

    // Both times are taken from the server clock at the moment of the call: the event began a day
    // ago and ends after the time given, so a positive value makes it a running event.
    std::string Record(const Coins& coins, TimeSpan left) const {
        const DateTime now = TimeManager::ServerTimeKstNow();
        return R"({"eventStartTime": ")" + ServerText(now - TimeSpan::FromDays(1)) +
               R"(", "eventEndTime": ")" + ServerText(now + left) + R"(", "rewardDataId": )" +
               std::to_string(coins.level) + R"(, "leftCoinAmount": )" + std::to_string(coins.left) +
               R"(, "obtainableCoinAmount": )" + std::to_string(coins.obtainable) +
               R"(, "usedCoinAmount": )" + std::to_string(coins.used) + R"(, "currPurchaseAmount": )" +
               std::to_string(coins.spent) + R"(, "maxPurchaseAmount": )" + std::to_string(coins.goal) +
               R"(, "obtainRedgemAmount": )" + std::to_string(coins.prize) + "}";
    }

    // The answer is scripted first because opening the popup reads the record. The step takes a
    // second of the event's time, which matters to tests with a short event.
    void Open(const Coins& coins, TimeSpan left = TimeSpan::FromDays(1)) {
        network->Answer(STATE_URL, Record(coins, left));
        PushPanel<UILuckyPigPopup>();
        StepSeconds(ANSWER_SECONDS);
    }

    // Emits the button's signal directly instead of sending input, so a second tap reaches the
    // handler even while the screen is locked. The test of a single use at a time depends on that.
    static void TapMachine() { Below("_gachaBtn")->GetComponent<Button>()->clicked.Emit(); }
    static void TapCoinSlot() { Below("_coinItemSlot")->GetComponent<UIItemSlot>()->OnBtnClick(); }

    bool IsOpen() const { return UIPanelStackManager::Instance().Contains(Popup()); }
    Decimal RedGems() const { return user->Items().GetItemCount(GameVariables::GemItemId); }
};

TEST_F(UILuckyPigPopupTest, ALevelShowsOnlyThePrizesThatCanBeWonTheLargestFirstAndTheGoalAtMostFull) {
    // Of the prizes 10, 20 and 30 the middle one has a rate of 0, so the list reads "30 10 ". The
    // 45 spent is over the goal of 30 and is shown as 30/30.
    Open({.obtainable = 1, .spent = 45});
    ASSERT_TRUE(IsShown("_body"));
    EXPECT_EQ(WordsBelow("_gachaResultRect"), "30 10 ");
    EXPECT_EQ(TextOf("_gachaLevelText"), "Pig Level 1");
    EXPECT_EQ(TextOf("_progressText"), "30/30");
    EXPECT_FLOAT_EQ(Below("_progressBar")->GetComponent<Image>()->FillAmount(), 1);
    EXPECT_EQ(TextOf("_progressHear"), "Spend 30 red gems to earn the next coin");
    EXPECT_TRUE(IsShown("_coinSlotReddot"));
    EXPECT_TRUE(IsShown("_canGetEffect"));
    EXPECT_FALSE(IsShown("_gachaBtnReddot"));

    // The info popup for level 0 has to drop the same prize: the two rates of 0.5 give two rows of
    // 50.00000%, with no row for the rate of 0. Only rows active in the hierarchy are counted.
    PushPanel<UILuckyPigInfoPopup>()->SetUI(0);
    StepSeconds(ANSWER_SECONDS);
    const Node& info = UIManagedPanel::Get<UILuckyPigInfoPopup>()->GetNode();
    std::string rows;
    for (const ViewLuckyPigInfoSlot* slot : info.GetComponentsInChildren<ViewLuckyPigInfoSlot>()) {
        if (slot->GetNode().ActiveInHierarchy()) {
            rows += slot->GetNode().FindDescendant("percentText")->GetComponent<Text>()->GetText() + " ";
        }
    }
    EXPECT_EQ(rows, "50.00000% 50.00000% ");
}

TEST_F(UILuckyPigPopupTest, OpeningThePopupPutsOutTheDotOfTheNewContent) {
    // The record read next holds no coins, so the dot asserted below can come only from the
    // new-content flag, which opening the popup then has to clear.
    ContentsOpen::SetContentsRedDotState(static_cast<int>(ContentsOpenType::LUCKY_PIG), true);
    network->Answer(STATE_URL, Record({}, TimeSpan::FromDays(1)));
    Await(LuckyPig::AsyncData(0, {}));
    ASSERT_TRUE(LuckyPig::GetReddotState());

    Open({});
    EXPECT_FALSE(LuckyPig::GetReddotState());
}

TEST_F(UILuckyPigPopupTest, TheCoinsAndTheRedGemsSpentAreGrouped) {
    Open({.left = 1200, .spent = 1500, .goal = 2000});
    EXPECT_EQ(TextOf("_gachaCoinText"), "1,200/1");
    EXPECT_EQ(TextOf("_progressText"), "1,500/2,000");

    // A goal of 0 cannot be divided by, so the bar has to be empty rather than full or undefined.
    Open({.goal = 0});
    EXPECT_EQ(TextOf("_progressText"), "0/0");
    EXPECT_FLOAT_EQ(Below("_progressBar")->GetComponent<Image>()->FillAmount(), 0) << "no goal fills nothing";
}

TEST_F(UILuckyPigPopupTest, TapsWithoutACoinAskNothingAndOnceEveryCoinIsTakenTheSlotIsDone) {
    // With no coin held and none to take, both taps end in a notice. The checks at the end of the
    // test confirm that neither of them sent a request.
    Open({});
    EXPECT_FALSE(IsShown("_coinSlotReddot"));
    EXPECT_FALSE(IsShown("_canGetEffect"));
    TapMachine();
    EXPECT_EQ(LastNotice(), "You have no lucky coin. Take one from the coin slot first.");
    TapCoinSlot();
    StepSeconds(ANSWER_SECONDS);
    EXPECT_EQ(LastNotice(), "There is no coin to take yet. Spend red gems to earn one.");
    EXPECT_FALSE(IsShown("_coinItemSlot/CheckObj"));

    // On the last level with its coin already taken, the coin slot is marked as done, while the
    // coin still held keeps the machine's dot lit. The prize list goes from two entries to one, so
    // the entry left over from the first level has to disappear.
    Open({.level = 1, .left = 1, .used = 1});
    EXPECT_EQ(WordsBelow("_gachaResultRect"), "5 ") << "the last level's second prize has gone";
    EXPECT_TRUE(IsShown("_coinItemSlot/CheckObj"));
    EXPECT_TRUE(IsShown("_coinItemSlot/CoverObj"));
    EXPECT_TRUE(IsShown("_gachaBtnReddot"));
    // Lets the earlier notice expire, so that an empty LastNotice below means this tap said
    // nothing.
    StepSeconds(NOTICE_SECONDS);
    TapCoinSlot();
    StepSeconds(ANSWER_SECONDS);
    EXPECT_EQ(LastNotice(), "") << "a slot whose coins are all taken asks for none";
    EXPECT_TRUE(network->Sent(OBTAIN_URL).empty());
    EXPECT_TRUE(network->Sent(USE_URL).empty());
}

TEST_F(UILuckyPigPopupTest, ATakenCoinIsSpentOnceForItsPrizeAndARefusalGrantsNothing) {
    Open({.obtainable = 1});
    // The answer to taking a coin is a whole record, in which the coin has moved from obtainable
    // to held. The text "1/1" is the coins held over the one that a spin costs.
    network->Answer(OBTAIN_URL, Record({.left = 1}, TimeSpan::FromDays(1)));
    TapCoinSlot();
    StepSeconds(ANSWER_SECONDS);
    EXPECT_EQ(TextOf("_gachaCoinText"), "1/1");

    // Taken before the spin, so that the checks measure only what the spins grant: 30 after the
    // first and still 30 after the refused one.
    const Decimal before = RedGems();
    network->Answer(USE_URL, Record({.level = 1, .used = 1, .prize = 30}, TimeSpan::FromDays(1)));
    TapMachine();
    EXPECT_TRUE(InputManager::IsLocked()) << "the machine holds the screen while it spins";
    EXPECT_TRUE(LoadingDeem::IsShow()) << "and a slow spin dims it";
    // Tapped again before the answer has arrived; this must not send a second request.
    TapMachine();
    StepSeconds(ANSWER_SECONDS);
    EXPECT_EQ(network->Sent(USE_URL).size(), 1U) << "one use at a time";
    EXPECT_EQ(RedGems(), before + Decimal(30));
    EXPECT_TRUE(UIPanelStackManager::Instance().Contains(*UIManagedPanel::Get<UIBulkUpgradeResultPopup>()));

    // The popup asks again as the result closes over it.
    network->Answer(STATE_URL, Record({.left = 1}, TimeSpan::FromDays(1)));
    PopPanel();
    StepSeconds(ANSWER_SECONDS);
    ASSERT_EQ(TextOf("_gachaCoinText"), "1/1");
    // A refusal carries only a success code and no record. Sent counts over the whole test, so the
    // 2 below is the paid spin plus this refused one.
    network->Answer(USE_URL, R"({"successCode": 3})");
    TapMachine();
    StepSeconds(ANSWER_SECONDS);
    EXPECT_EQ(network->Sent(USE_URL).size(), 2U) << "the machine takes a coin again once it has paid";
    EXPECT_EQ(RedGems(), before + Decimal(30));
}

TEST_F(UILuckyPigPopupTest, ASpinLeftUnansweredByACloseLetsTheNextOpeningSpin) {
    constexpr double REQUEST_TIME_OUT_SECONDS = 50;
    Open({.left = 1});
    // Leaves the request without an answer, so the spin is still pending when the popup is closed.
    network->Stall(USE_URL);
    TapMachine();
    PopPanel();
    // The spin's wait ends, with its time-out, only after the popup has closed.
    StepSeconds(REQUEST_TIME_OUT_SECONDS);

    Open({.left = 1});
    ASSERT_TRUE(IsOpen());
    network->Answer(USE_URL, Record({.level = 1, .used = 1, .prize = 30}, TimeSpan::FromDays(1)));
    TapMachine();
    StepSeconds(ANSWER_SECONDS);
    // The stalled request counts as the first, so 2 means that the reopened machine did send its
    // own.
    EXPECT_EQ(network->Sent(USE_URL).size(), 2U) << "the spin that the close cut no longer holds the machine";
}

TEST_F(UILuckyPigPopupTest, ARefusedCoinOrMachineSaysSoAndTheCoinsShownStay) {
    constexpr const char* REFUSED = "That did not go through. Please try again.";
    Open({.left = 1, .obtainable = 1});
    // The refused take must leave the record as it was: one coin held and one still to take, hence
    // the dot that stays lit.
    network->Answer(OBTAIN_URL, R"({"successCode": 5})");
    TapCoinSlot();
    StepSeconds(ANSWER_SECONDS);
    EXPECT_EQ(LastNotice(), REFUSED);
    EXPECT_EQ(TextOf("_gachaCoinText"), "1/1");
    EXPECT_TRUE(IsShown("_coinSlotReddot"));
    // The coin held is still there to spend.
    network->Answer(USE_URL, R"({"successCode": 5})");
    TapMachine();
    StepSeconds(ANSWER_SECONDS);
    // The request itself shows that the machine still saw a coin to spend after the refused take.
    EXPECT_EQ(network->Sent(USE_URL).size(), 1U);
    EXPECT_EQ(LastNotice(), REFUSED);
    EXPECT_EQ(TextOf("_gachaCoinText"), "1/1");
}

TEST_F(UILuckyPigPopupTest, AtTheEventsEndThePopupClosesAndSaysSo) {
    // The event has two seconds left and Open uses one of them, so the three seconds stepped next
    // run well past its end while the popup is open.
    Open({.left = 1}, TimeSpan::FromSeconds(2));
    ASSERT_TRUE(IsOpen());
    StepSeconds(3);
    EXPECT_FALSE(IsOpen());
    EXPECT_EQ(LastNotice(), "The event has ended.");
}

TEST_F(UILuckyPigPopupTest, TheTimeLeftCountsAllItsHoursAndCarriesTheRoundedMinutesIntoThem) {
    // After the second spent in Open about 25h 59m 39s remain, which round up to 60 minutes and
    // have to carry into "26h 0m", not read "25h 60m". The hours are not split into days. A minute
    // later about 25h 58m 39s remain, shown as "25h 59m".
    Open({}, TimeSpan::FromHours(26) - TimeSpan::FromSeconds(20));
    EXPECT_EQ(TextOf("_remainTime"), "Ends in 26h 0m");
    StepSeconds(60);
    EXPECT_EQ(TextOf("_remainTime"), "Ends in 25h 59m");
}

// Opened again, or back from the shop, on a record read before: a refused read says so and shows that one.
TEST_F(UILuckyPigPopupTest, ARefusedReadOverARecordHeldSaysSoAndKeepsThePopupAndItsCoins) {
    Open({.left = 1, .obtainable = 1});
    UIPanelStackManager::Instance().PopPanel();
    // Clears any earlier notice, so the one read below comes from the refused read.
    StepSeconds(NOTICE_SECONDS);
    network->Answer(STATE_URL, R"({"successCode": 5})");
    PushPanel<UILuckyPigPopup>();
    StepSeconds(ANSWER_SECONDS);
    EXPECT_TRUE(IsOpen());
    EXPECT_EQ(LastNotice(), "That did not go through. Please try again.");
    EXPECT_EQ(TextOf("_gachaCoinText"), "1/1");
    // The refused read must not be taken for the end of the event.
    EXPECT_FALSE(LuckyPig::IsEventEnd());
}

TEST_F(UILuckyPigPopupTest, AFailedOrOutOfRangeRecordClosesThePopup) {
    // The table has levels 0 and 1, so level 2 has no prizes to show and the popup closes itself.
    // The refused read after it has no usable record to fall back on, unlike in the test above,
    // and leaves the popup closed as well.
    Open({.level = 2});
    EXPECT_FALSE(IsOpen());
    network->Answer(STATE_URL, R"({"successCode": 5})");
    PushPanel<UILuckyPigPopup>();
    StepSeconds(ANSWER_SECONDS);
    EXPECT_FALSE(IsOpen());
}

/// The main screen's lucky pig icon as the main screen builds it: hidden until its event opens.
class UILuckyPigIconTest : public UILuckyPigPopupTest {
protected:
    // Asks about the whole hierarchy, since the icon is hidden through a wrapper above the button.
    // DotOn reads only the dot's own flag, so it can be on while the icon is hidden.
    bool IconShown() const { return icon.FindDescendant("button")->ActiveInHierarchy(); }
    bool DotOn() const { return icon.FindDescendant("goRedDot")->ActiveSelf(); }
    // Opening the event is passed as the callback of the read, so the model has the record before
    // the icon is told to appear.
    void OpenTheEvent(const Coins& coins) {
        network->Answer(STATE_URL, Record(coins, EVENT_LEFT));
        Await(LuckyPig::AsyncData(0, &LuckyPig::OpenLuckyPig));
    }

    // The order of these members matters: the icon is built under hud, and pig is looked up on the
    // icon.
    Node& hud = *Node::Create("hud", &UIPanelStackManager::Instance().GetNode());
    Node& icon = *Build(
        R"(<ShortcutButton class="UILuckyPigIcon" icon="ui_icon_lucky_pig" goWrap.active="false"/>)", &hud);
    UILuckyPigIcon& pig = *icon.GetComponent<UILuckyPigIcon>();
    /// Half a second past the hour, so that the countdown reads the same a frame later.
    static inline const TimeSpan EVENT_LEFT = TimeSpan::FromHours(5) + TimeSpan::FromSeconds(0.5);
};

// The event opens while the main screen shows: its icon comes, lit while a coin waits, and looks as it does
// once the main screen is shown again.
TEST_F(UILuckyPigIconTest, TheIconComesWithItsEventAndItsDotWhileTheMainScreenShows) {
    FinishTraining();
    Step();
    // The look is captured as text before and after the event opens; the first comparison proves
    // that something changed, the later one that showing the screen again gives the same result.
    const std::string before = LookOfPanel(hud);
    OpenTheEvent({.obtainable = 1});
    Step();
    const std::string followed = LookOfPanel(hud);
    EXPECT_NE(followed, before);
    EXPECT_TRUE(IconShown());
    EXPECT_TRUE(DotOn());

    // Switching the parent off and on stands for the main screen being shown again.
    hud.SetActive(false);
    hud.SetActive(true);
    Step();
    EXPECT_EQ(LookOfPanel(hud), followed);
    EXPECT_EQ(DotOn(), LuckyPig::GetReddotState());
}

TEST_F(UILuckyPigIconTest, TheIconStaysAwayUntilTheTrainingIsDone) {
    // FinishTraining is left out on purpose: the event is open with a coin waiting, and the icon
    // still has to stay hidden.
    OpenTheEvent({.obtainable = 1});
    EXPECT_FALSE(IconShown());
}

/// Shown again, as after each check of the model, the icon counts the time left at once, not the event's
/// name, and it goes at the event's end.
TEST_F(UILuckyPigIconTest, TheIconShownAgainCountsTheTimeLeftAtOnceAndGoesAtTheEnd) {
    network->Answer(STATE_URL, Record(Coins{}, TimeSpan::FromSeconds(5)));
    Await(LuckyPig::AsyncData(0, {}));
    const Text& timeLeft = *icon.FindDescendant("textLeftTime")->GetComponent<Text>();

    pig.SetActiveIcon(true, false);
    EXPECT_TRUE(IconShown());
    // Checked before any step, so the countdown must be written by SetActiveIcon itself. The
    // prefix accepts any count below ten seconds, which keeps the check independent of the exact
    // frame.
    EXPECT_TRUE(timeLeft.GetText().starts_with("00:00:0")) << "a running event read " << timeLeft.GetText();
    StepSeconds(0.5);
    EXPECT_TRUE(timeLeft.GetText().starts_with("00:00:0")) << "a running event read " << timeLeft.GetText();
    // Together with the half second above this makes 6.5 seconds, past the event's 5.
    StepSeconds(6);
    EXPECT_FALSE(IconShown()) << "the event has ended";

    pig.SetActiveIcon(true, false);
    pig.SetActiveIcon(false, false);
    EXPECT_FALSE(IconShown());
}

// The server counts the red gems spent toward the next coin: a spend asks it again, and the dot, which any
// other change leaves as the record has it, lights once a coin waits.
TEST_F(UILuckyPigIconTest, TheIconsRedDotLightsAsARedGemSpendEarnsACoin) {
    const Node& dot = *icon.FindDescendant("goRedDot");
    FinishTraining();
    // The starting balance is set and the record read before Init, so the request counts below
    // start at the one read made here.
    user->Items().SetItem(GameVariables::GemItemId, Decimal(100));
    network->Answer(STATE_URL, Record({.spent = 20}, TimeSpan::FromDays(1)));
    Await(LuckyPig::AsyncData(0, {}));
    LuckyPig::Init();
    // Opened already: the new content's dot is out.
    ContentsOpen::SetContentsRedDotState(static_cast<int>(ContentsOpenType::LUCKY_PIG), false);
    pig.SetActiveIcon(true, LuckyPig::GetReddotState());
    ASSERT_FALSE(dot.ActiveSelf());

    // The balance goes from 100 to 105 and is then set to 105 again. Neither is a spend, so the
    // count of requests stays at 1.
    user->Items().AddItemCount(GameVariables::GemItemId, Decimal(5), LogSourceType::none);
    Step();
    EXPECT_EQ(network->Sent(STATE_URL).size(), 1U) << "a gain earns nothing";
    user->Items().SetItem(GameVariables::GemItemId, Decimal(105));
    Step();
    EXPECT_EQ(network->Sent(STATE_URL).size(), 1U) << "nor does a count told again";

    network->Answer(STATE_URL, Record({.obtainable = 1}, TimeSpan::FromDays(1)));
    // From 105 down to 95 is a spend of 10, which makes the model read the record again and find
    // the coin.
    user->Items().SetItem(GameVariables::GemItemId, Decimal(95));
    StepSeconds(ANSWER_SECONDS);
    EXPECT_EQ(network->Sent(STATE_URL).size(), 2U);
    EXPECT_TRUE(dot.ActiveSelf()) << "a coin waits";

    // A rise to 200 is a gain again and asks nothing; the total of 3 further down counts only the
    // first read and the spends to 95 and 150.
    user->Items().SetItem(GameVariables::GemItemId, Decimal(200));
    Step();
    EXPECT_TRUE(dot.ActiveSelf()) << "a drop leaves the coin waiting";
    EXPECT_EQ(dot.ActiveSelf(), LuckyPig::GetReddotState());

    network->Answer(STATE_URL, R"({"successCode": 5})");
    user->Items().SetItem(GameVariables::GemItemId, Decimal(150));
    StepSeconds(ANSWER_SECONDS);
    EXPECT_EQ(network->Sent(STATE_URL).size(), 3U);
    EXPECT_FALSE(InputManager::IsLocked()) << "the player goes on while it is asked";
    EXPECT_TRUE(IconShown()) << "a refused read keeps the event";
    EXPECT_TRUE(dot.ActiveSelf());
}

// Mail received after the event's end reads the record again: the icon goes, as on a main screen built
// afresh, and does not count down to the end it had.
TEST_F(UILuckyPigIconTest, AReadAfterMailThatTellsTheEventEndedHidesTheIcon) {
    FinishTraining();
    OpenTheEvent({.obtainable = 1});
    Step();
    ASSERT_TRUE(IconShown());

    const DateTime now = TimeManager::ServerTimeKstNow();
    // The event ended a day ago. The record has only its two times, with no coin fields at all.
    network->Answer(STATE_URL, R"({"eventStartTime": ")" + ServerText(now - TimeSpan::FromDays(2)) +
                                   R"(", "eventEndTime": ")" + ServerText(now - TimeSpan::FromDays(1)) +
                                   R"("})");
    LuckyPig::UpdateLuckyPigIcon();
    StepSeconds(ANSWER_SECONDS);

    // A second main screen built from the same markup serves as the reference. Its icon is
    // switched on only if the model calls the event active, so equal looks mean that the old icon
    // kept nothing of the ended event.
    Node& freshHud = *Node::Create("hud", &UIPanelStackManager::Instance().GetNode());
    Node& freshIcon =
        *Build(R"(<ShortcutButton class="UILuckyPigIcon" icon="ui_icon_lucky_pig" goWrap.active="false"/>)",
               &freshHud);
    if (LuckyPig::IsActiveEvent()) {
        freshIcon.GetComponent<UILuckyPigIcon>()->SetActiveIcon(true, LuckyPig::GetReddotState());
    }
    Step();
    EXPECT_FALSE(IconShown());
    EXPECT_EQ(LookOfPanel(hud), LookOfPanel(freshHud));
}

TEST_F(UILuckyPigPopupTest, TheOpenMachineFollowsTheRecordTheServerTellsAgain) {
    const Coins before{.left = 1, .spent = 10};
    // One way in which the server's record can move on while the popup is open, with the words
    // that name it in a failure.
    struct Change {
        const char* what;
        Coins coins;
    };
    const std::vector<Change> changes = {
        {"red gems are bought elsewhere", {.left = 1, .spent = 25}},
        {"a coin is earned elsewhere", {.left = 1, .obtainable = 1, .spent = 30}},
        {"the pig climbs to a level of fewer prizes", {.level = 1, .left = 1, .used = 1}},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        // The server tells what it holds, at an opening as at any other call.
        Coins held = before;
        // The first function opens the popup and the second changes the record beneath it. Both
        // share held by reference, so an opening after the change is answered with the changed
        // record, not with the one from before.
        ExpectFollowsTheState(
            [&]() -> UIManagedPanel& {
                Open(held);
                return Popup();
            },
            [&] {
                held = change.coins;
                network->Answer(STATE_URL, Record(held, TimeSpan::FromDays(1)));
                Await(LuckyPig::AsyncData(0, {}));
            });
    }
}

}  // namespace
}  // namespace ember
