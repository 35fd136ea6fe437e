/*
 * Drives the summon panel, its results popup and the popup's slots against a scripted server, and
 * checks what is sent, what the bag pays and what the player sees. A test usually sets the day's
 * count and free places with Status, stocks the bag, scripts the summon answer, opens the panel
 * and draws, then steps time so that the answer and the reveal can run. The summon answer has to
 * be scripted before the draw that needs it. Many tests end by checking that input is unlocked
 * again.
 */
#include <gmock/gmock.h>

#include <functional>
#include <vector>

#include "core/input/InputManager.h"
#include "core/save/SecuredPrefs.h"
#include "core/time/TimeManager.h"
#include "engine/base/Format.h"
#include "engine/json/Json.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Input.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/Text.h"
#include "player/UserInfoManager.h"
#include "player/models/beast_demon/BeastDemon.h"
#include "player/models/beast_demon_event/BeastDemonEvent.h"
#include "player/rules/items/ItemRules.h"
#include "screens/beast_demon/UIBeastDemonSummonChancePopup.h"
#include "screens/beast_demon/UIBeastDemonSummonPanel.h"
#include "screens/beast_demon/UIBeastDemonSummonPopup.h"
#include "screens/beast_demon/UIBeastDemonSummonPopupSlot.h"
#include "sdk/static_data/VantelStaticData.h"
#include "sdk/web/Req.h"
#include "tables/GameVariables.h"
#include "tables/types/LogSourceType.h"
#include "tables/wording/AmountTexts.h"
#include "tests/support/FollowsTheState.h"
#include "tests/support/SessionTest.h"
#include "tests/support/SharedTables.h"
#include "tests/support/UITest.h"
#include "ui/panels/UICanvas.h"
#include "ui/panels/UIPanelStackManager.h"

namespace ember {
namespace {

// One draw costs one of these, so a draw of five takes ten tickets down to five.
constexpr int64_t TICKET = 20231;
constexpr int64_t AMETHYST = GameVariables::AmethystId;
constexpr int DAILY_PRICE = 100000;
constexpr const char* SUMMON_URL = "/beast-demon/7/summon";
constexpr const char* LIST_URL = "/beast-demon/7";
constexpr int FIVE = 5;

class UIBeastDemonSummonPanelTest : public SessionTest {
protected:
    UIBeastDemonSummonPanelTest() {
        UseShippedTables();
        MakePopupManagers();
        // Where the automatic repeat is kept.
        SecuredPrefs::Init();
        Step();
    }

    /// The day's basic summons made of 3, and the bag's free places, as the server tells them.
    void Status(int dailyMade, int room) {
        // Format turns doubled braces into single ones, and the indexes do not follow the order in
        // the text: {0} is room and {1} is dailyMade. Status(3, 4) gives 4 free places and 3 of 3
        // basic summons made, which leaves tickets as the way to draw.
        const std::string list = Format(R"({{"characterStatus":{{"capacity":{0},"dailyBasicSummonCount":{1},
                                            "dailyBasicSummonCountLimit":3,"fixedSummonCount":50}}}})",
                                        room, dailyMade);
        // The list goes both into the player's model and to the scripted server, because opening
        // the panel asks for the list again; with one of them left out the two would disagree.
        Player::BeastDemon::Init(Json::Parse<vantel::ResponseGetBeastDemonList>(list), {});
        network->Answer(LIST_URL, list);
    }

    UIBeastDemonSummonPanel& Open() {
        Ref<UIBeastDemonSummonPanel> panel = UIManagedPanel::Get<UIBeastDemonSummonPanel>();
        panel->Open(false);
        // Opening waits for the list's answer, so the panel is not ready until time has been
        // stepped. A refused list leaves it hidden, and the caller still gets the reference.
        StepSeconds(0.5);
        return *panel;
    }

    std::string SentBody() const {
        // The latest request counts, since the network keeps those of earlier draws in the same
        // test. Nothing sent gives an empty string, which equals none of the expected bodies.
        const auto sent = network->Sent(SUMMON_URL);
        return sent.empty() ? std::string{} : sent.back().body;
    }

    static bool IsTextShown(std::string_view words) {
        const std::vector<Text*> texts = Node::FindComponents<Text>();
        return std::ranges::any_of(texts, [&](const Text* text) { return text->PlainText() == words; });
    }

    ItemRules& Items() { return user->Items(); }

    void TapExclude(const UIBeastDemonSummonPanel& panel) {
        panel.GetNode().FindDescendant("_buttonExclude")->GetComponent<Button>()->clicked.Emit();
        Step();
    }

    /// The results popup after a single draw from the panel, its buttons back.
    Ref<UIBeastDemonSummonPopup> OpenResults() {
        // Replaces any summon answer scripted earlier. The draw is paid for like any other, so the
        // caller sets Status and the bag first: with the basic summons used up, three tickets
        // before the call are two after it.
        network->Answer(SUMMON_URL, R"({"receivedBeastDemonIds":[0]})");
        Open().OnClickSummon(1);
        StepSeconds(0.5);
        return UIManagedPanel::Get<UIBeastDemonSummonPopup>();
    }

    /// A window pushed over the popup, as the tower's after its floor's result, hides it and so ends its
    /// routines.
    void HideUnderAWindow(const UIBeastDemonSummonPopup& popup) {
        Node* node = Node::Create("window", UICanvas::Instance().GetLayerData(CanvasLayerType::PANEL));
        node->SetActive(false);
        UIManagedPanel& window = *node->AddComponent<UIManagedPanel>();
        window.Type = PanelType::Window;
        PushPanel(window);
        StepSeconds(1);
        // Proves that the popup really was hidden; otherwise the caller's checks could pass
        // without any interruption.
        ASSERT_FALSE(popup.GetNode().ActiveInHierarchy());
        PopPanel();
        node->Destroy();
    }

    Ref<UserInfoManager> user = Make<UserInfoManager>();
};

TEST_F(UIBeastDemonSummonPanelTest, ASingleDrawTakesTheDailySummonUntilExcludedOrUsedUp) {
    struct Case {
        int dailyMade;
        bool exclude;
        const char* body;
        int64_t spent;
        int price;
        // The event's pass counts only a draw paid in what the server counts, as the server does.
        int passCount;
    };
    // With 0 of 3 made and nothing excluded the draw is basic, type 0, and takes 100000 amethyst.
    // Excluding it, or having made 3 of 3, turns the same click into a ticket draw, type 1, for
    // one ticket.
    const Case cases[] = {{0, false, R"({"summonType":0,"count":1})", AMETHYST, DAILY_PRICE, 0},
                          {0, true, R"({"summonType":1,"count":1})", TICKET, 1, 1},
                          {3, false, R"({"summonType":1,"count":1})", TICKET, 1, 1}};
    for (const Case& c : cases) {
        Player::BeastDemonEvent::spawnCnt = 0;
        Status(c.dailyMade, 10);
        Items().SetItem(AMETHYST, DAILY_PRICE);
        Items().SetItem(TICKET, 1);
        network->Answer(SUMMON_URL, R"({"receivedBeastDemonIds":[0]})");
        UIBeastDemonSummonPanel& panel = Open();
        // The panel may still carry the exclusion of the case before, so it is changed only when
        // it differs: on for the second case, off again for the third. The check mark is set
        // directly and the panel reopened to take the choice up.
        if (panel.IsExclude() != c.exclude) {
            panel.GetNode().FindDescendant("_goExcludeCheck")->SetActive(c.exclude);
            panel.Open(false);
            StepSeconds(0.5);
        }
        panel.OnClickSummon(1);
        StepSeconds(0.5);
        EXPECT_EQ(SentBody(), c.body) << c.dailyMade << c.exclude;
        EXPECT_EQ(Items().GetItemCount(c.spent), Decimal(0)) << c.dailyMade << c.exclude;
        EXPECT_EQ(*Player::BeastDemonEvent::spawnCnt, c.passCount) << c.dailyMade << c.exclude;
        EXPECT_FALSE(InputManager::IsLocked());
        UIManagedPanel::Get<UIBeastDemonSummonPopup>()->OnBackBtnClick();
        StepSeconds(0.3);
    }
}

// The daily summon that the player excluded stays excluded once the game starts again: the single draw still
// asks for a ticket.
TEST_F(UIBeastDemonSummonPanelTest, TheExclusionOutlastsAStartOfTheGame) {
    Status(0, 10);
    Items().SetItem(TICKET, 1);
    TapExclude(Open());
    PopPanel();
    // Destroying the node makes the next Open build a new panel, so the exclusion shown there has
    // to come from what was saved.
    UIManagedPanel::Get<UIBeastDemonSummonPanel>()->GetNode().Destroy();
    StepSeconds(0.1);

    UIBeastDemonSummonPanel& started = Open();
    EXPECT_TRUE(started.IsExclude());
    EXPECT_TRUE(started.GetNode().FindDescendant("_goExcludeCheck")->ActiveSelf());
    // One ticket held over one needed: the button offers the ticket draw although all three basic
    // summons remain.
    EXPECT_TRUE(IsTextShown("1/1"));
    TapExclude(started);
    EXPECT_FALSE(SecuredPrefs::GetBool("beast_demon_summon_exclude_daily"));
}

TEST_F(UIBeastDemonSummonPanelTest, TheDailySummonShowsAndSpendsTheSharedTablesPrice) {
    // The server charges by this table: a price changed there is the one the button shows and the bag pays.
    constexpr int64_t GOLD = 100;
    // The table is replaced before Status and Open, and both its currency and its amount differ
    // from the shipped ones. The bag holds enough of either currency, so a draw that charged
    // amethyst would go through and be caught by the two counts at the end.
    vantel::VantelStaticData::Get().SetShared(SharedTables({{"beastDemonConstData", R"({
        "dailyBasicSummonCountLimit": 3, "dailyBasicSummonCurrencyKey": 100,
        "dailyBasicSummonCurrencyAmount": 20000})"}}));
    Status(0, 10);
    Items().SetItem(GOLD, 20000);
    Items().SetItem(AMETHYST, DAILY_PRICE);
    network->Answer(SUMMON_URL, R"({"receivedBeastDemonIds":[0]})");
    UIBeastDemonSummonPanel& panel = Open();
    const std::vector<Text*> texts = Node::FindComponents<Text>();
    const std::string price = CommonUI::GetCostText(20000.0) + " (";
    EXPECT_TRUE(
        std::ranges::any_of(texts, [&](const Text* text) { return text->PlainText().starts_with(price); }));
    panel.OnClickSummon(1);
    StepSeconds(0.5);
    EXPECT_EQ(SentBody(), R"({"summonType":0,"count":1})");
    EXPECT_EQ(Items().GetItemCount(GOLD), Decimal(0));
    EXPECT_EQ(Items().GetItemCount(AMETHYST), Decimal(DAILY_PRICE));
}

TEST_F(UIBeastDemonSummonPanelTest, ADrawIsRefusedWithoutACallForAFullBagOrShortTickets) {
    Status(3, 4);
    Items().SetItem(TICKET, 5);
    Open().OnClickSummon(5);
    EXPECT_TRUE(IsTextShown("Your bag is full. Free places: 4"));
    Status(3, 10);
    // The first draw had its five tickets but only four free places; now there is room and the
    // tickets fall one short. The empty list of requests checked below covers both attempts.
    Items().SetItem(TICKET, 4);
    Open().OnClickSummon(5);
    StepSeconds(0.3);
    EXPECT_TRUE(network->Sent(SUMMON_URL).empty());
    EXPECT_EQ(Items().GetItemCount(TICKET), Decimal(4));
}

TEST_F(UIBeastDemonSummonPanelTest, AFiveDrawShowsEachResultAndTheRepeatStopsWhenTicketsRunOut) {
    Status(3, 20);
    Items().SetItem(TICKET, 10);
    network->Answer(SUMMON_URL, R"({"receivedBeastDemonIds":[0,1,2,3,4]})");
    Player::BeastDemonEvent::spawnCnt = 0;
    Open().OnClickSummon(5);
    StepSeconds(0.5);
    EXPECT_EQ(*Player::BeastDemonEvent::spawnCnt, 5);
    Ref<UIBeastDemonSummonPopup> popup = UIManagedPanel::Get<UIBeastDemonSummonPopup>();
    EXPECT_FALSE(UIBeastDemonSummonPopup::IsAutoGachaState());
    EXPECT_EQ(popup->LastSummonCount(), 5);
    EXPECT_THAT(Node::FindComponents<UIBeastDemonSummonPopupSlot>(), testing::SizeIs(5));

    popup->OnAutoGachaBtnClick();
    // The first five left 5 of 10 tickets, so the repeat can pay for exactly one more draw. The
    // task is not awaited; stepping time carries it through the answer, the reveal and the stop.
    Task<> again = popup->AfterSummonBtnClick(5, true);
    StepSeconds(2);
    // The second five spent the last tickets; the repeat then stops with the buttons back.
    EXPECT_EQ(network->Sent(SUMMON_URL).size(), 2u);
    EXPECT_EQ(*Player::BeastDemonEvent::spawnCnt, 10) << "the event's pass counts the draws again too";
    EXPECT_EQ(Items().GetItemCount(TICKET), Decimal(0));
    EXPECT_TRUE(popup->GetNode().FindDescendant("RootSummonBtn")->ActiveInHierarchy());
    EXPECT_FALSE(InputManager::IsLocked());
}

// A slot shown anew starts its flash afresh: the blink of the draw before does not cut it short.
TEST_F(UIBeastDemonSummonPanelTest, ASlotShownAgainBlinksForItsWholeTime) {
    Status(3, 20);
    Items().SetItem(TICKET, 5);
    network->Answer(SUMMON_URL, R"({"receivedBeastDemonIds":[0]})");
    Open().OnClickSummon(1);
    StepSeconds(0.5);
    UIBeastDemonSummonPopupSlot& slot = *Node::FindComponents<UIBeastDemonSummonPopupSlot>().front();
    const Node& effect = *slot.GetNode().FindDescendant("_imageEffect2");
    const std::vector<SummonData> result{{SummonItemType::BEAST_DEMON, 0, Decimal(1), 0}};

    // The second Show comes 0.1 seconds after the first. The first check is then 0.15 seconds into
    // the second blink but 0.25 after the first Show, when a leftover timer would already have
    // turned the effect on. The last check is 0.25 seconds into the second blink. The steps
    // therefore fit a blink that lasts between 0.15 and 0.25 seconds.
    slot.InitUI(SummonType::BEAST_DEMON, result);
    slot.Show();
    StepSeconds(0.1);
    slot.InitUI(SummonType::BEAST_DEMON, result);
    slot.Show();
    StepSeconds(0.15);
    EXPECT_FALSE(effect.ActiveSelf()) << "still blinking";
    StepSeconds(0.1);
    EXPECT_TRUE(effect.ActiveSelf());
}

TEST_F(UIBeastDemonSummonPanelTest, TheChanceButtonOpensTheRatesAndADrawThatBringsNothingOpensNoResults) {
    Status(0, 10);
    Items().SetItem(TICKET, FIVE);
    UIBeastDemonSummonPanel& panel = Open();
    Node& chance = *panel.GetNode().FindDescendant("_buttonChance");
    ASSERT_TRUE(chance.ActiveInHierarchy());
    // A tap at the middle of the button goes through the input path, so a wrong rectangle would
    // fail here where raising the clicked signal would not.
    Input::InjectTap(RectTransform::Of(chance).WorldRect().Center());
    StepSeconds(0.5);
    EXPECT_TRUE(UIManagedPanel::Get<UIBeastDemonSummonChancePopup>()->GetNode().ActiveInHierarchy());
    UIManagedPanel::Get<UIBeastDemonSummonChancePopup>()->OnBackBtnClick();
    StepSeconds(0.3);

    network->Answer(SUMMON_URL, R"({"receivedBeastDemonIds":[]})");
    panel.OnClickSummon(FIVE);
    StepSeconds(0.5);
    EXPECT_FALSE(UIManagedPanel::Get<UIBeastDemonSummonPopup>()->GetNode().ActiveInHierarchy());
    EXPECT_FALSE(InputManager::IsLocked());
}

TEST_F(UIBeastDemonSummonPanelTest, ARefusedListSaysSoAndOpensNothing) {
    Status(1, 10);
    // Has to come after Status, which scripts a good list for the same address.
    network->Answer(LIST_URL, R"({"successCode":1000})");
    UIBeastDemonSummonPanel& panel = Open();
    EXPECT_FALSE(panel.GetNode().ActiveInHierarchy());
    EXPECT_TRUE(IsTextShown("That did not go through. Please try again."));
    EXPECT_FALSE(InputManager::IsLocked());
}

TEST_F(UIBeastDemonSummonPanelTest, TheOpenPanelShowsWhatAFreshOpeningWouldAfterAnyChange) {
    struct Change {
        const char* what;
        std::function<void()> make;
    };
    const std::vector<Change> changes = {
        {"tickets drop in the fight behind it",
         [&] { Items().AddItemCount(TICKET, 3, LogSourceType::item_use); }},
        {"tickets are spent elsewhere", [&] { Items().UseItem(TICKET, 2, LogSourceType::item_use); }},
        {"the server tells of the day's summons used up",
         [&] {
             Status(3, 10);
             Await(Player::BeastDemon::AsyncGetBeastDemonList(false));
         }},
    };
    Status(0, 10);
    Items().SetItem(TICKET, FIVE);
    // The bag is not reset between changes, so each one starts from the state that the one before
    // left.
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        ExpectFollowsTheState(*this, [&]() -> UIManagedPanel& { return Open(); }, change.make);
    }
}

TEST_F(UIBeastDemonSummonPanelTest, AtTheDaysTurnTheOpenPanelOffersTheNewDaysBasicSummons) {
    // The clock gets a server time before its timer starts, so that the later jump of one day can
    // be seen as a change of date.
    TimeManager::SetServerTickByDateTime(TimeManager::ServerTimeKstNow());
    TimeManager::Instance().StartInitTimer();
    Items().SetItem(AMETHYST, DAILY_PRICE);
    Status(3, 10);
    ExpectFollowsTheState(
        *this, [&]() -> UIManagedPanel& { return Open(); },
        [&] {
            // The server starts the day's count again; the open panel must ask for it.
            network->Answer(LIST_URL, R"({"characterStatus":{"capacity":10,
                                  "dailyBasicSummonCount":0,"dailyBasicSummonCountLimit":3,
                                  "fixedSummonCount":50}})");
            // Only the server's answer was changed, not the player's model, so the new count of 0
            // reaches the panel by a request alone. The answer must be in place before the date
            // moves.
            TimeManager::SetServerTickByDateTime(TimeManager::ServerTimeKstNow().AddDays(1));
            // The clock looks at the date every few seconds while midnight is far.
            StepSeconds(6);
        });
}

TEST_F(UIBeastDemonSummonPanelTest, TheExclusionOutlastsAChange) {
    Status(0, 10);
    UIBeastDemonSummonPanel& panel = Open();
    panel.GetNode().FindDescendant("_goExcludeCheck")->SetActive(true);
    panel.Open(false);
    StepSeconds(0.5);

    // All three basic summons remain, so a redraw that lost the exclusion would offer the basic
    // summon instead of showing 1/1.
    Items().AddItemCount(TICKET, 1, LogSourceType::item_use);
    Step();
    EXPECT_TRUE(panel.IsExclude());
    EXPECT_TRUE(IsTextShown(Format("{0:N0}/{1:N0}", 1, 1)));
}

// The server may draw a kind that this game's tables lack or still lock; its slot shows nothing of the draw
// before.
TEST_F(UIBeastDemonSummonPanelTest, AResultOfAKindTheTablesLackShowsNothingOfTheLastDraw) {
    Status(3, 20);
    Items().SetItem(TICKET, FIVE);
    Ref<UIBeastDemonSummonPopup> popup = OpenResults();
    StepSeconds(2);
    const std::string drawnBefore = Player::BeastDemon::GetBeastDemonCache(0).Name();
    ASSERT_TRUE(IsTextShown(drawnBefore));

    constexpr int UNKNOWN_KIND = 99999;
    // The result is handed straight to the popup, with no server answer, so that the same popup
    // shows an unknown kind right after a known one.
    popup->SetUI(SummonType::BEAST_DEMON, TICKET,
                 {SummonData(SummonItemType::BEAST_DEMON, UNKNOWN_KIND, 1, 0)});
    StepSeconds(2);
    EXPECT_FALSE(IsTextShown(drawnBefore));
}

TEST_F(UIBeastDemonSummonPanelTest, TheResultsButtonsFollowTheTicketsOnceTheRevealEnds) {
    Status(3, 20);
    Items().SetItem(TICKET, FIVE);
    network->Answer(SUMMON_URL, R"({"receivedBeastDemonIds":[0,1,2,3,4]})");
    Open().OnClickSummon(FIVE);
    StepSeconds(2);
    Ref<UIBeastDemonSummonPopup> popup = UIManagedPanel::Get<UIBeastDemonSummonPopup>();
    Node& buttons = *popup->GetNode().FindDescendant("RootSummonBtn");
    ASSERT_TRUE(buttons.ActiveInHierarchy());
    // The look is taken three times: with no tickets left, after five come in, and after
    // FinishSummon. The second must differ from the first and the third must equal the second, so
    // the live update already shows all that finishing the summon would.
    const std::string spent = UITest::LookOf(buttons);

    Items().AddItemCount(TICKET, FIVE, LogSourceType::item_use);
    Step();
    const std::string followed = UITest::LookOf(buttons);
    EXPECT_NE(followed, spent);
    popup->FinishSummon();
    EXPECT_EQ(UITest::LookOf(buttons), followed);
}

TEST_F(UIBeastDemonSummonPanelTest, ADrawHiddenUnderAWindowEndsOnceThePopupShowsAgain) {
    const std::vector<SummonData> result{{SummonItemType::BEAST_DEMON, 0, Decimal(1), 0}};
    struct Case {
        const char* when;
        bool automatic;
        std::function<void(UIBeastDemonSummonPopup&)> start;
        // Counting the draw that opened the popup; an automatic repeat goes on until the tickets run out.
        size_t draws;
    };
    const std::vector<Case> cases = {
        {"during the reveal", false,
         [&](UIBeastDemonSummonPopup& popup) { popup.SetUI(SummonType::BEAST_DEMON, TICKET, result); }, 1},
        {"while the answer is out", false,
         [](UIBeastDemonSummonPopup& popup) { Task<> again = popup.AfterSummonBtnClick(1, true); }, 2},
        {"before the next automatic draw", true,
         [&](UIBeastDemonSummonPopup& popup) {
             // The task handle goes away when the lambda returns, yet the draw is expected to run
             // on. The 0.2 seconds let the answer and its reveal pass, which leaves the popup in
             // the pause before its next draw.
             Task<> again = popup.AfterSummonBtnClick(1, true);
             StepSeconds(0.2);
             ASSERT_FALSE(popup.IsRevealing()) << "waiting";
         },
         3},
    };
    // Each case starts with 3 tickets, and OpenResults spends one. The plain reveal sends nothing
    // more (1 draw, 2 left), the repeated click sends one (2 draws, 1 left), and the automatic
    // repeat goes on to 3 draws and 0 left.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.when);
        // The network's record grows through the whole loop, so each case counts from its own
        // start.
        const size_t sentBefore = network->Sent(SUMMON_URL).size();
        Status(3, 20);
        Items().SetItem(TICKET, 3);
        Ref<UIBeastDemonSummonPopup> popup = OpenResults();
        if (c.automatic) {
            popup->OnAutoGachaBtnClick();
        }
        c.start(*popup);
        HideUnderAWindow(*popup);

        StepSeconds(3);
        EXPECT_EQ(network->Sent(SUMMON_URL).size() - sentBefore, c.draws);
        EXPECT_EQ(Items().GetItemCount(TICKET), Decimal(3 - static_cast<int>(c.draws)));
        const Node& shown = popup->GetNode();
        // An interrupted draw must still reach its full end state: buttons back, closing allowed,
        // the name shown and input unlocked.
        EXPECT_TRUE(shown.FindDescendant("RootSummonBtn")->ActiveInHierarchy());
        EXPECT_TRUE(shown.FindDescendant("closeButton")->GetComponent<Button>()->Interactable());
        EXPECT_TRUE(shown.FindDescendant("_textName")->ActiveInHierarchy());
        EXPECT_FALSE(InputManager::IsLocked());
        popup->OnBackBtnClick();
        StepSeconds(0.3);
    }
}

TEST_F(UIBeastDemonSummonPanelTest, AnAutomaticRepeatShownAgainSendsNoDrawWhileOneIsOut) {
    Status(3, 20);
    // Two tickets remain after OpenResults, so a lack of tickets is not what keeps a further draw
    // from going out.
    Items().SetItem(TICKET, 3);
    Ref<UIBeastDemonSummonPopup> popup = OpenResults();
    popup->OnAutoGachaBtnClick();
    // From here a summon request gets no answer. SetUI then starts a reveal, after which the
    // automatic repeat sends the second request counted below.
    network->Stall(SUMMON_URL);
    popup->SetUI(SummonType::BEAST_DEMON, TICKET, {{SummonItemType::BEAST_DEMON, 0, Decimal(1), 0}});
    StepSeconds(1);
    ASSERT_EQ(network->Sent(SUMMON_URL).size(), 2u) << "the repeat's draw is out";

    HideUnderAWindow(*popup);
    StepSeconds(3);
    // Some four to five seconds have passed since that request left, so this check needs the
    // request timeout to be longer than that.
    EXPECT_TRUE(InputManager::IsLocked()) << "still waiting for its answer";
    // Requests go out one at a time: a second draw would leave once the first gives up.
    StepSeconds(vantel::Req::TIMEOUT_SECONDS);
    EXPECT_EQ(network->Sent(SUMMON_URL).size(), 2u);
    EXPECT_TRUE(popup->GetNode().FindDescendant("RootSummonBtn")->ActiveInHierarchy()) << "the draw gave up";
}

}  // namespace
}  // namespace ember
