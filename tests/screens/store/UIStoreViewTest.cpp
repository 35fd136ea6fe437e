/*
 * Tests the store screen, its product and summon cards, and the store popup against live player
 * data. The tests change stock, purchase counts or the server clock through the rule objects of
 * the shared UserInfoManager, let frames pass with Step or StepSeconds, and then read what the
 * widgets show. Cards are found by searching the scene or a popup for components, so some tests
 * hide the fixture's view first to keep its cards out of the search. Order matters throughout: the
 * state is set, the screen is drawn, the state is changed again, and a frame must run before the
 * result is checked.
 */
#include <algorithm>
#include <functional>

#include "core/options/OptionManager.h"
#include "core/texts/Localization.h"
#include "core/time/TimeManager.h"
#include "engine/base/Format.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Text.h"
#include "player/UserInfoManager.h"
#include "player/rules/items/ItemRules.h"
#include "player/rules/missions/TrainingMissionRules.h"
#include "player/rules/red_dots/ReddotRules.h"
#include "player/rules/store/StoreRules.h"
#include "player/rules/summons/SummonCostRules.h"
#include "player/rules/summons/SummonRules.h"
#include "screens/common_popups/UICommonPopupManager.h"
#include "screens/store/UIStoreConfirmPopup.h"
#include "screens/store/UIStorePopup.h"
#include "screens/store/UIStoreView.h"
#include "screens/store/UIStoreViewGachaSlot.h"
#include "screens/store/UIStoreViewSlot.h"
#include "tables/GameVariables.h"
#include "tables/TableManager.h"
#include "tables/rows/StoreRows.h"
#include "tables/wording/NameTexts.h"
#include "tests/support/ButtonLooks.h"
#include "tests/support/SharedTables.h"
#include "tests/support/Tables.h"
#include "tests/support/UITest.h"
#include "ui/events/EventData.h"
#include "ui/events/UIEventManager.h"
#include "ui/lists/UIReuseScrollView.h"
#include "ui/panels/UIPanelStackManager.h"
#include "ui/panels/UIStateFollower.h"
#include "ui/popups/UIConfirmPopup.h"
#include "ui/popups/UIConfirmPopupManager.h"
#include "ui/red_dots/UIReddot.h"
#include "ui/red_dots/UIReddotManager.h"

namespace ember {
namespace {

// Row of a product limited to one a day, whose count reads "Daily 1/1" while unbought. One test
// below declares a local constant of the same name with the value 1500, which hides this one
// inside that test.
constexpr int64_t DAILY_FREE_ROW = 11000;

// Gives each test a player, the shipped tables and an open store view. The player data and tables
// are reached through static accessors, so a test changes them directly and the view sees the same
// state.
class UIStoreViewTest : public UITest {
protected:
    // The player data and the tables are in place before the view is built and shown.
    UIStoreViewTest() {
        Make<UserInfoManager>();
        UseShippedTables();
        view = Ref(Show("<UIStoreView/>")->GetComponent<UIStoreView>());
        view->Show();
    }

    // Checks that the open tab holds rows of one type alone. The empty check comes first because
    // all_of is true for an empty range, and a tab with no rows would otherwise pass for any type.
    bool Lists(StoreItemType type) const {
        return !view->sortedDataList.empty() &&
               std::ranges::all_of(view->sortedDataList,
                                   [type](const StoreInfoData* row) { return row->StoreType == type; });
    }

    /// The card of the free daily product, taken today.
    UIStoreViewSlot* ShowBoughtOutDailyCard() {
        // The clock is fixed before the count is set and the card drawn, so the purchase belongs
        // to a known day. Callers later move to noon of the next day to cross the reset.
        TimeManager::SetServerTickByIsoString("2026-03-02T12:00:00Z");
        // One purchase against a limit of one makes the product sold out without going through a
        // buy.
        UserInfoManager::Instance().Store().SetStoreItemCount(DAILY_FREE_ROW, 1);
        auto* slot = Show("<UIStoreViewSlot/>")->GetComponent<UIStoreViewSlot>();
        slot->SetUI(DAILY_FREE_ROW, nullptr);
        StepSeconds(2);
        return slot;
    }

    Ref<UIStoreView> view;
};

TEST_F(UIStoreViewTest, TheOffersOpenOnTheMileageStoreWhilePackagesAreNotSold) {
    // The cash tab is asked for, yet the rows checked below are of type MILEAGE: the view puts
    // another store in its place.
    view->OnTabBtnClick(static_cast<int>(StoreItemType::CASH));
    Step();

    EXPECT_FALSE(IsTextShown("Packages"));
    EXPECT_TRUE(IsTextShown("Mileage"));
    EXPECT_TRUE(Lists(StoreItemType::MILEAGE));
    EXPECT_FALSE(IsTextShown("Nothing is on offer here now."));

    // A second tab click shows that the fallback does not hold the view on the mileage rows.
    view->OnTabBtnClick(static_cast<int>(StoreItemType::GEM));
    EXPECT_TRUE(Lists(StoreItemType::GEM));
}

TEST_F(UIStoreViewTest, AProductBoughtOutMovesBehindThoseStillForSale) {
    // The tabs are tried in turn and the first one with suitable rows is used, so the test does
    // not depend on which tab of the shipped tables holds a limited product.
    for (const StoreItemType tab : {StoreItemType::NORMAL, StoreItemType::GEM, StoreItemType::MILEAGE}) {
        view->OnTabBtnClick(static_cast<int>(tab));
        // Rows already sold out are passed over, since buying one of them would not change the
        // order.
        const auto limited = std::ranges::find_if(view->sortedDataList, [](const StoreInfoData* row) {
            return row->LimitItemCount > 0 && !UIStoreView::IsSoldoutItem(row->Id);
        });
        // With a single row the front and the back are the same product, and the two order checks
        // below would contradict each other.
        if (limited == view->sortedDataList.end() || view->sortedDataList.size() < 2) {
            continue;
        }
        const int64_t boughtOut = (*limited)->Id;
        // Buys the whole limit in one call: a row with a limit of 3 gets a count of 3, which is
        // what makes it sold out.
        UserInfoManager::Instance().Store().BuyStoreItem(boughtOut, (*limited)->LimitItemCount);
        // The list is sorted when the view is refreshed, so the order is read after this call.
        view->RefreshUI(false);

        ASSERT_TRUE(UIStoreView::IsSoldoutItem(boughtOut));
        EXPECT_EQ(view->sortedDataList.back()->Id, boughtOut) << EnumName(tab);
        EXPECT_FALSE(UIStoreView::IsSoldoutItem(view->sortedDataList.front()->Id)) << EnumName(tab);
        return;
    }
    // Reached when no tab met the conditions. Without it the test would pass having checked
    // nothing.
    FAIL() << "No tab sells a product with a limit beside another";
}

TEST_F(UIStoreViewTest, ABoughtOutCardOpenOverTheDayResetOffersItsProductAgain) {
    UIStoreViewSlot* slot = ShowBoughtOutDailyCard();
    ASSERT_TRUE(slot->GetNode().FindDescendant("LockObj")->ActiveSelf());

    // The clock jumps over the reset, as after a night asleep, and the day's count is cleared.
    TimeManager::SetServerTickByIsoString("2026-03-03T12:00:00Z");
    // The test clears the count itself, right after the clock, so both halves of the reset are in
    // place before the next frame runs.
    UserInfoManager::Instance().Store().SetStoreItemCount(DAILY_FREE_ROW, 0);
    StepSeconds(2);

    EXPECT_FALSE(slot->GetNode().FindDescendant("LockObj")->ActiveSelf());
    EXPECT_EQ(WordsOf("LimitCountText", &slot->GetNode()), "Daily 1/1");
}

/// The card's count and its sold-out cover change together: no frame offers the day's product under the
/// cover.
TEST_F(UIStoreViewTest, ACardRefilledByTheDayResetDropsItsCoverWithItsCount) {
    // 60 frames of 0.05 seconds make 3 seconds, longer than the 2 seconds after which the test
    // above expects the card to be refilled. Short steps are needed because one long step would
    // hide a frame in which count and cover disagree.
    constexpr double FRAME_SECONDS = 0.05;
    constexpr int FRAMES = 60;
    UIStoreViewSlot* slot = ShowBoughtOutDailyCard();

    TimeManager::SetServerTickByIsoString("2026-03-03T12:00:00Z");
    UserInfoManager::Instance().Store().SetStoreItemCount(DAILY_FREE_ROW, 0);
    for (int frame = 0; frame < FRAMES; ++frame) {
        StepSeconds(FRAME_SECONDS);
        // Both values are read after the same step, so they describe one frame. Either may change
        // in a later frame than the reset itself, but "Daily 1/1" must not appear while LockObj is
        // active.
        const bool offered = WordsOf("LimitCountText", &slot->GetNode()) == "Daily 1/1";
        const bool covered = slot->GetNode().FindDescendant("LockObj")->ActiveSelf();
        ASSERT_FALSE(offered && covered) << "frame " << frame;
    }
    // The loop alone would also pass for a card that stayed covered and never showed its count
    // again, so the end state is checked as well.
    EXPECT_FALSE(slot->GetNode().FindDescendant("LockObj")->ActiveSelf());
}

/// A card names its count only when the product has a limit, and a free product says so in place of a price.
TEST_F(UIStoreViewTest, ACardShowsItsPriceAndOnlyALimitedOneItsCount) {
    constexpr int64_t UNLIMITED_GOLD_ROW = 1040;
    // One card to draw: the node its price must appear in, and the text of its count. A null limit
    // means that the count must not be shown at all.
    struct Case {
        int64_t storeId;
        const char* priceNode;
        const char* limit;
    };
    for (const Case& c :
         {Case{UNLIMITED_GOLD_ROW, "CostText", nullptr}, Case{DAILY_FREE_ROW, "CostCashText", "Daily 1/1"}}) {
        auto* slot = Show("<UIStoreViewSlot/>")->GetComponent<UIStoreViewSlot>();
        slot->SetUI(c.storeId, nullptr);
        StepSeconds(2);
        const Node& card = slot->GetNode();
        // Shown throws when the node is not visible, so the lookup itself is the check and its
        // result is not needed.
        EXPECT_NO_THROW(Shown(c.priceNode, &card)) << c.storeId;
        if (c.limit) {
            EXPECT_EQ(WordsOf("LimitCountText", &card), c.limit);
        } else {
            EXPECT_EQ(FindShown("LimitCountText", &card), nullptr) << c.storeId;
        }
    }
}

// The fight behind the tab drops the gold that a card's price lacked: its buy button looks as opened afresh.
TEST_F(UIStoreViewTest, ACardsBuyButtonFollowsTheGoldThatTheFightDrops) {
    constexpr int64_t UNLIMITED_GOLD_ROW = 1040;
    const Decimal price(TableManager::StoreInfoTable()[UNLIMITED_GOLD_ROW].PaidItemCount);
    // One gold less than the price is the largest whole amount that still cannot pay, so the later
    // change of a single gold crosses the border exactly.
    UserInfoManager::Instance().Items().SetItem(GameVariables::GoldItemId, price - 1);
    view->OnTabBtnClick(static_cast<int>(StoreItemType::NORMAL));
    Step();
    // Looks the card up afresh on each call instead of keeping a pointer, and skips cards that are
    // inactive. It throws when the card is missing, so a lost card cannot pass for a button that
    // looks off.
    const auto looksOn = [] {
        for (const UIStoreViewSlot* slot : Node::FindComponents<UIStoreViewSlot>()) {
            if (slot->StoreId == UNLIMITED_GOLD_ROW && slot->GetNode().ActiveInHierarchy()) {
                return LooksOn(*Shown("BuyBtn", &slot->GetNode()).GetComponent<UIButton>());
            }
        }
        throw InvalidOperationError("The card is not in view.");
    };
    ASSERT_FALSE(looksOn());

    // No tab click or refresh follows this change. The card has to notice the gold by itself
    // within the one step below.
    UserInfoManager::Instance().Items().SetItem(GameVariables::GoldItemId, price);
    Step();
    EXPECT_TRUE(looksOn());
}

TEST_F(UIStoreViewTest, ASummonsExperienceIsGrouped) {
    constexpr int LEVEL = 2;
    UserInfoManager::Instance().Summons().SetGachaLevel(GachaType::DOLL, LEVEL);
    // 1200 is large enough to need a thousands separator, as is the 1600 that level 2 asks for, so
    // both halves of the gauge text show the grouping.
    UserInfoManager::Instance().Summons().AddGachaExp(GachaType::DOLL, 1200);
    view->OnTabBtnClick(static_cast<int>(StoreItemType::SUMMON));
    const auto slots = Node::FindComponents<UIStoreViewGachaSlot>();
    // The search compares CurType of each card with DOLL. It yields an iterator to a pointer,
    // hence the end check before it is dereferenced twice.
    const auto doll = std::ranges::find(slots, GachaType::DOLL, &UIStoreViewGachaSlot::CurType);
    ASSERT_NE(doll, slots.end());
    EXPECT_EQ(WordsOf("GaugeText", &(*doll)->GetNode()), "1,200/1,600");
}

TEST_F(UIStoreViewTest, ASummonWithALevelRewardWaitingShowsTheDotOnItsRewardButton) {
    Make<OptionManager>();
    // The red dot system is switched on and the option applied before the dot manager and the tree
    // are made, and the level is raised after the tree exists. The tab is opened last, when the
    // reward is already waiting.
    OptionManager::SetOption(OptionType::TURN_ON_REDDOT_SYSTEM, 1);
    OptionManager::ApplyOptionAll();
    Make<UIReddotManager>();
    UserInfoManager::Instance().Reddots().BuildReddotTree();
    UserInfoManager::Instance().Summons().SetGachaLevel(GachaType::DOLL, 2);
    view->OnTabBtnClick(static_cast<int>(StoreItemType::SUMMON));
    StepSeconds(1);

    const auto slots = Node::FindComponents<UIStoreViewGachaSlot>();
    const auto doll = std::ranges::find(slots, GachaType::DOLL, &UIStoreViewGachaSlot::CurType);
    ASSERT_NE(doll, slots.end());
    const Node& dot = *(*doll)->GetNode().FindDescendant("RewardBtnReddot");
    // Both conditions count: a dot may be on while a parent hides it, and a visible node may hold
    // a dot that is off.
    EXPECT_TRUE(dot.ActiveInHierarchy() && dot.GetComponent<UIReddot>()->IsRedDotOn());
}

TEST_F(UIStoreViewTest, ASummonNamesItsCountAndPriceAndOneThatCannotBePaidIsRefusedAtOnce) {
    view->OnTabBtnClick(static_cast<int>(StoreItemType::SUMMON));
    const auto slots = Node::FindComponents<UIStoreViewGachaSlot>();
    const auto doll = std::ranges::find(slots, GachaType::DOLL, &UIStoreViewGachaSlot::CurType);
    ASSERT_NE(doll, slots.end());
    int cost = 0;
    int costId = 0;
    // Besides refusing, this call fills cost and costId, from which the expected wording and the
    // missing amount are taken below.
    ASSERT_FALSE(UserInfoManager::Instance().SummonCosts().CanGacha(SummonType::DOLL, 1, cost, costId));

    const std::string price =
        "Summons: 1, for " + Localization::Counted(cost, ToString(cost, "N0"), CommonUI::GetItemName(costId));
    (*doll)->OnSummonProcess(1);
    // At most the player is asked to go where the price is sold.
    EXPECT_FALSE(IsTextShown("Summon dolls?\n" + price));
    // The refused summon may itself have opened a confirm popup, so the number open now is the
    // base for the next count.
    const size_t asked = Node::FindComponents<UIConfirmPopup>().size();

    // Adds exactly the price, after which the same call must ask its question instead of refusing.
    UserInfoManager::Instance().Items().AddItemCount(costId, Decimal(cost), LogSourceType::none);
    (*doll)->OnSummonProcess(1);
    // Exactly one more popup than before shows that the question was opened by the second call and
    // not left over from the first.
    ASSERT_EQ(Node::FindComponents<UIConfirmPopup>().size(), asked + 1);
    EXPECT_TRUE(IsTextShown("Summon dolls?\n" + price)) << price;
}

TEST_F(UIStoreViewTest, ASummonChargesThePriceItsQuestionNamed) {
    constexpr int64_t GEMS = GameVariables::BlueGemItemId;
    constexpr int64_t TICKET = GameVariables::SummonDollCostTicket;
    constexpr int PRICE = 100;
    UserInfoManager& player = UserInfoManager::Instance();
    player.Summons().SetGachaLevel(GachaType::DOLL, 1);
    // The gems cover one summon exactly, so a balance of 0 at the end shows that the full price
    // was taken from them.
    player.Items().SetItem(GEMS, PRICE);
    view->OnTabBtnClick(static_cast<int>(StoreItemType::SUMMON));
    const auto slots = Node::FindComponents<UIStoreViewGachaSlot>();
    const auto doll = std::ranges::find(slots, GachaType::DOLL, &UIStoreViewGachaSlot::CurType);
    ASSERT_NE(doll, slots.end());
    (*doll)->OnSummonProcess(1);
    // A ticket that comes while the question is open is not spent in place of the gems it named.
    player.Items().SetItem(TICKET, 1);
    // The first button accepts the question. The ticket was added just before without a step in
    // between, so the question still names gems when it is answered.
    Tap("first");
    Step();

    EXPECT_EQ(player.Items().GetItemCount(GEMS), 0);
    EXPECT_EQ(player.Items().GetItemCount(TICKET), 1);
}

/// The message of the summon question on top, if one is open.
std::string AskedSummon() {
    // Reads the confirm popup that is current now. With none open the result is an empty string,
    // which callers can compare like any other message.
    const Ref<UIConfirmPopup> question = UIConfirmPopupManager::GetNowConfirmPopup();
    return question ? question->GetNode().FindDescendant("MessageText")->GetComponent<Text>()->GetText() : "";
}

TEST_F(UIStoreViewTest, ASummonQuestionAsksWhatATapWouldOnceItsTicketIsSpentUnderIt) {
    constexpr int64_t GEMS = GameVariables::BlueGemItemId;
    constexpr int64_t TICKET = GameVariables::SummonDollCostTicket;
    constexpr int PRICE = 100;
    const std::string forTheTicket = "Summon dolls?\nSummons: 1, for 1 Doll Ticket";
    UserInfoManager& player = UserInfoManager::Instance();
    player.Summons().SetGachaLevel(GachaType::DOLL, 1);
    view->OnTabBtnClick(static_cast<int>(StoreItemType::SUMMON));
    const auto slots = Node::FindComponents<UIStoreViewGachaSlot>();
    const auto doll = std::ranges::find(slots, GachaType::DOLL, &UIStoreViewGachaSlot::CurType);
    ASSERT_NE(doll, slots.end());
    // With no ticket and 100 gems the first question is about gems. Its wording is recorded below
    // and used as the expected text later.
    player.Items().SetItem(TICKET, 0);
    player.Items().SetItem(GEMS, PRICE);
    (*doll)->OnSummonProcess(1);
    const std::string forTheGems = AskedSummon();
    // The second button declines, so the 100 gems are still there for the part that accepts.
    Tap("second");
    Step();
    // The question asked with the ticket held, and the ticket then spent while it is open.
    const auto askThenSpendTheTicket = [&] {
        player.Items().SetItem(TICKET, 1);
        (*doll)->OnSummonProcess(1);
        // A failed ASSERT returns from this lambda alone, not from the test. The calls are
        // therefore wrapped in ASSERT_NO_FATAL_FAILURE, which stops the test as well.
        ASSERT_EQ(AskedSummon(), forTheTicket);
        player.Items().SetItem(TICKET, 0);
        // The open question has this one frame to notice that its ticket is gone.
        Step();
    };

    // With gems at hand, the question names them, and yes spends them.
    ASSERT_NO_FATAL_FAILURE(askThenSpendTheTicket());
    EXPECT_EQ(AskedSummon(), forTheGems);
    Tap("first");
    Step();
    // The balance goes from 100 to 0, so the accepted question charged the price it had changed
    // to. It also sets up the next part, where neither gems nor a ticket can pay.
    EXPECT_EQ(player.Items().GetItemCount(GEMS), 0);
    UIPanelStackManager::Instance().PopPanelAll();
    Step();

    // With nothing to pay, the question gives way to what a tap then shows.
    ASSERT_NO_FATAL_FAILURE(askThenSpendTheTicket());
    // May be the message of another popup, or empty if none is open. The test does not fix which;
    // it requires that a fresh tap gives the same.
    const std::string followed = AskedSummon();
    EXPECT_NE(followed, forTheTicket);
    // Clears the panels so that the next summon starts from an empty stack and its outcome owes
    // nothing to the popup that followed the ticket.
    UIPanelStackManager::Instance().PopPanelAll();
    Step();
    (*doll)->OnSummonProcess(1);
    EXPECT_EQ(AskedSummon(), followed);

    // And once the ticket is back, what stood in for the question gives way to it again.
    player.Items().SetItem(TICKET, 1);
    Step();
    EXPECT_EQ(AskedSummon(), forTheTicket);
}

TEST_F(UIStoreViewTest, ASummonPaidInTicketsNamesThemInTheCountsForm) {
    constexpr int64_t TICKET = GameVariables::SummonSkillCostTicket;
    UserInfoManager& player = UserInfoManager::Instance();
    view->OnTabBtnClick(static_cast<int>(StoreItemType::SUMMON));
    const auto slots = Node::FindComponents<UIStoreViewGachaSlot>();
    const auto skill = std::ranges::find(slots, GachaType::ATTAK_SKILL, &UIStoreViewGachaSlot::CurType);
    ASSERT_NE(skill, slots.end());
    // The count, the price in tickets, and what the player reads.
    const std::tuple<int, int, const char*> cases[] = {{11, 11, "Summons: 11, for 11 Skill Tickets"},
                                                       {1, 1, "Summons: 1, for 1 Skill Ticket"}};
    for (const auto& [count, tickets, words] : cases) {
        // The stock equals the price of the summon, so it can be paid in tickets alone.
        player.Items().SetItem(TICKET, tickets);
        (*skill)->OnSummonProcess(count);
        EXPECT_TRUE(IsTextShown(std::string("Summon skills?\n") + words)) << words;
        // Declines the question, so that its text is gone before the next case looks for its own.
        Tap("second");
        Step();
    }
}

TEST_F(UIStoreViewTest, AGraduationChestShowsTheGemPacksPriceOnlyWhileItsGemsAreShort) {
    constexpr int64_t CHEST = GameVariables::TutorialCompleteRewardStoreId;
    UserInfoManager& player = UserInfoManager::Instance();
    const StoreInfoData& chest = *TableManager::StoreInfoTable().GetValue(CHEST);
    Ref<UIStoreViewSlot> slot(Show("<UIStoreViewSlot/>")->GetComponent<UIStoreViewSlot>());
    // Draws the card again on each call and then checks that CostText is on and CostCashText is
    // off, so a card showing both prices fails too.
    const auto showsItsOwnPrice = [&] {
        slot->SetUI(CHEST, nullptr);
        return slot->GetNode().FindDescendant("CostText")->ActiveSelf() &&
               !slot->GetNode().FindDescendant("CostCashText")->ActiveSelf();
    };

    EXPECT_FALSE(showsItsOwnPrice());
    // Exactly the chest's price is enough for the card to switch to its own price.
    player.Items().SetItem(GameVariables::GemItemId, Decimal(chest.PaidItemCount));
    EXPECT_TRUE(showsItsOwnPrice());
    // Bought out, it is not sold for money either.
    player.Store().BuyStoreItem(CHEST, chest.LimitItemCount);
    EXPECT_TRUE(showsItsOwnPrice());
}

TEST_F(UIStoreViewTest, TheGemStoreOffersTheTutorialChestsOnlyWhileTheStoreDoes) {
    // Searches the whole scene, not just the popup, and counts active cards alone. That is why the
    // view is hidden below: a chest card in its own list would be counted as well.
    const auto offersChest = [] {
        const auto slots = Node::FindComponents<UIStoreViewSlot>();
        return std::ranges::any_of(slots, [](const UIStoreViewSlot* slot) {
            return slot->GetNode().ActiveInHierarchy() &&
                   slot->StoreId == GameVariables::TutorialCompleteRewardStoreId;
        });
    };
    view->Hide();
    Ref<UIStorePopup> popup = PushPanel<UIStorePopup>();
    popup->SetUI(StoreItemType::GEM);
    Step();
    EXPECT_FALSE(offersChest());

    // Marks the tutorial as completed at the current server time, which opens the offer. The popup
    // is then set up again to list its rows anew.
    UserInfoManager::Instance().TrainingMissions().SetTutorialCompleteTime(TimeManager::ServerTimeTick());
    popup->SetUI(StoreItemType::GEM);
    Step();
    EXPECT_TRUE(offersChest());
}

TEST_F(UIStoreViewTest, TheStorePopupDropsAProductBoughtOutThroughIt) {
    // Declared before the lambda that captures it by reference, and filled later. The lambda must
    // not be called until the popup has been pushed.
    Ref<UIStorePopup> popup;
    const auto listed = [&popup] {
        // Copies the ids, so the list taken before the purchase can be compared with later ones
        // without holding on to row pointers.
        std::vector<int64_t> ids;
        for (const StoreInfoData* row : popup->ListedRows()) {
            ids.push_back(row->Id);
        }
        return ids;
    };
    view->Hide();
    popup = PushPanel<UIStorePopup>();
    popup->SetUI(StoreItemType::GEM);
    Step();
    const std::vector<int64_t> before = listed();
    // Takes a row limited by account, whose whole limit can be used up by one purchase below.
    const auto limited = std::ranges::find_if(before, [](int64_t id) {
        const StoreInfoData& row = *TableManager::StoreInfoTable().GetValue(id);
        return row.LimitItemType == LimitItemType::ACCOUNT && row.LimitItemCount > 0;
    });
    ASSERT_NE(limited, before.end());
    const int64_t bought = *limited;

    // The confirm popup of any product shown; the limited one is bought while it stands.
    const auto slots = Node::FindComponents<UIStoreViewSlot>();
    const auto shown = std::ranges::find_if(
        slots, [](const UIStoreViewSlot* slot) { return slot->GetNode().ActiveInHierarchy(); });
    ASSERT_NE(shown, slots.end());
    (*shown)->OnBuyBtnClick();
    Ref<UIStoreConfirmPopup> confirm = UIManagedPanel::Get<UIStoreConfirmPopup>();
    ASSERT_TRUE(UIPanelStackManager::Instance().Contains(*confirm));
    // Buys through the rules and not through the confirm popup, so the list underneath has to pick
    // up a purchase it did not make.
    UserInfoManager::Instance().Store().BuyStoreItem(
        bought, TableManager::StoreInfoTable().GetValue(bought)->LimitItemCount);
    confirm->CloseWithAbove();
    Step();

    // In the popup a bought-out product leaves the list, whereas the tabs of the view keep it and
    // move it to the back.
    EXPECT_EQ(std::ranges::count(listed(), bought), 0);
}

TEST_F(UIStoreViewTest, TheOpenStorePopupShowsWhatAFreshOpeningWouldAfterAnyChange) {
    constexpr int64_t BLUE_GEMS_FOR_RED_ROW = 3010;
    constexpr int64_t DAILY_GIFT_ROW = 1500;
    const StoreInfoData& row = *TableManager::StoreInfoTable().GetValue(BLUE_GEMS_FOR_RED_ROW);
    UserInfoManager& player = UserInfoManager::Instance();
    // A named change to the player's state. It is stored as a function because it has to run while
    // the popup is already open.
    struct Change {
        const char* what;
        std::function<void()> make;
    };
    const std::vector<Change> changes = {
        {"its price drops in the fight behind it",
         [&] {
             player.Items().AddItemCount(row.PaidItemId, Decimal(row.PaidItemCount), LogSourceType::item_use);
         }},
        {"the gift of the day is taken elsewhere", [&] { player.Store().BuyStoreItem(DAILY_GIFT_ROW, 1); }},
    };
    view->Hide();
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        // Undoes the previous round: with no currency and the gift untaken, each change starts
        // from the same state and really alters something.
        player.Items().SetItem(row.PaidItemId, 0);
        player.Store().SetStoreItemCount(DAILY_GIFT_ROW, 0);
        // Takes one function that opens the popup and one that makes the change, so the opening
        // can be kept apart from the change under test.
        ExpectFollowsTheState(
            []() -> UIManagedPanel& {
                Ref<UIStorePopup> popup = PushPanel<UIStorePopup>();
                popup->SetUI(StoreItemType::GEM);
                return *popup;
            },
            change.make);
    }
}

TEST_F(UIStoreViewTest, TheGemStoreOfferedForALackOfRedGemsStaysOpenThroughItsOwnPurchases) {
    constexpr int64_t BLUE_GEMS_FOR_RED_ROW = 3010;
    // Hides the constant of the same name at the top: in this test the name stands for row 1500 of
    // the gem store.
    constexpr int64_t DAILY_FREE_ROW = 1500;
    UserInfoManager& player = UserInfoManager::Instance();
    // With no red gems the purchase confirmed below cannot be paid, which leads to the question
    // whose first button opens the gem store.
    player.Items().SetItem(GameVariables::GemItemId, 0);
    view->OnTabBtnClick(static_cast<int>(StoreItemType::GEM));
    // Opened as the gem tab opens it, to be drawn again when it closes.
    Ref<UIStoreConfirmPopup> confirm =
        PushPanel<UIStoreConfirmPopup>({}, {.onClose = [this] { view->RefreshUI(false); }});
    confirm->SetUI(BLUE_GEMS_FOR_RED_ROW);
    confirm->OnConfirmBtnClick();
    Tap("first");
    Step();
    Ref<UIStorePopup> popup = UIManagedPanel::Get<UIStorePopup>();
    UIPanelStackManager& stack = UIPanelStackManager::Instance();
    ASSERT_EQ(stack.GetLastPanel(), popup.Get());

    // The free gift of the day, bought through the popup's own purchase confirm.
    const auto slots = popup->GetNode().GetComponentsInChildren<UIStoreViewSlot>();
    const auto gift = std::ranges::find(slots, DAILY_FREE_ROW, &UIStoreViewSlot::StoreId);
    ASSERT_NE(gift, slots.end());
    (*gift)->OnBuyBtnClick();
    EXPECT_TRUE(stack.Contains(*popup));
    // The purchase confirm is the same object that was opened at the start, now on top of the
    // store popup. The popup must remain in the stack beneath it.
    ASSERT_EQ(stack.GetLastPanel(), confirm.Get());
    confirm->OnConfirmBtnClick();
    Step();

    EXPECT_EQ(player.Store().GetBuyStoreItemCount(DAILY_FREE_ROW), 1);
    EXPECT_EQ(stack.GetLastPanel(), popup.Get());

    // Back on the gem tab, the gift bought meanwhile has moved behind the products still for sale.
    PressBack();
    Step();
    // One press empties the stack, so neither the first purchase nor its question is left under
    // the store.
    EXPECT_TRUE(stack.IsEmpty());
    // No tab is clicked after the purchase, so the new order has to come from a refresh as the
    // panels close.
    EXPECT_EQ(view->sortedDataList.back()->Id, DAILY_FREE_ROW);
}

TEST_F(UIStoreViewTest, TheGemStoreClosesOnlyThePurchaseBeneathItAndLeavesWhatStandsAboveThatOpen) {
    constexpr int64_t BLUE_GEMS_FOR_RED_ROW = 3010;
    view->Hide();
    // A purchase short of blue gems offered another screen, and that one, short of red gems, the gem store.
    // The time deals, which would be it, close without a server to list them.
    Ref<UIStoreConfirmPopup> confirm = PushPanel<UIStoreConfirmPopup>();
    confirm->SetUI(BLUE_GEMS_FOR_RED_ROW);
    Ref<UIConfirmPopup> deals = PushPanel<UIConfirmPopup>();
    // The stack from the bottom was the purchase, then the confirm popup. The gem store goes on
    // top, and opening it must remove the lowest panel from under the middle one.
    UICommonPopupManager::ShowStorePopup(StoreItemType::GEM);
    Step();
    UIPanelStackManager& stack = UIPanelStackManager::Instance();
    ASSERT_EQ(stack.GetLastPanel(), UIManagedPanel::Get<UIStorePopup>().Get());

    EXPECT_FALSE(stack.Contains(*confirm));
    EXPECT_TRUE(stack.Contains(*deals));
    // One press closes the gem store and must uncover the confirm popup directly.
    PressBack();
    EXPECT_EQ(stack.GetLastPanel(), deals.Get());
}

/// What the store popup's bar shows: what its rows are paid with, each once, the first three.
TEST_F(UIStoreViewTest, TheStorePopupsBarShowsTheFirstThreeCurrenciesItsRowsArePaidWith) {
    constexpr int64_t GOLD = GameVariables::GoldItemId;
    constexpr int64_t BLUE = GameVariables::BlueGemItemId;
    constexpr int64_t RED = GameVariables::GemItemId;
    constexpr int64_t MILEAGE = GameVariables::MileageItemId;
    constexpr int64_t KEY = GameVariables::ChallengeKeyItemId;
    struct Case {
        const char* what;
        // Pairs of the item paid with and the item sold, one for each row. A paid id of 0 stands
        // for a product sold for money.
        std::vector<std::pair<int64_t, int64_t>> paidAndSold;
        std::vector<int64_t> bar;
    };
    // In "four currencies" the rows are paid with gold, blue, blue, mileage and keys. Without the
    // repeat that is four, and the bar keeps gold, blue and mileage in row order. Rows with a paid
    // id of 0 add no currency, yet the bar shows red gems when such rows sell them, and stays
    // empty when they sell blue ones.
    const Case cases[] = {
        {"red gems sold for money", {{0, RED}, {0, RED}, {0, RED}, {0, RED}, {0, RED}}, {RED}},
        {"four currencies",
         {{GOLD, 401}, {BLUE, 401}, {BLUE, 402}, {MILEAGE, 401}, {KEY, 401}},
         {GOLD, BLUE, MILEAGE}},
        {"nothing that is paid for, nor red gems", {{0, BLUE}}, {}},
        {"no rows", {}, {}},
    };
    view->Hide();
    Ref<UIStorePopup> popup = PushPanel<UIStorePopup>();
    for (const Case& c : cases) {
        Table<StoreInfoData> rows;
        int64_t id = 1;
        for (const auto& [paid, sold] : c.paidAndSold) {
            rows.Add(id, {.Id = id,
                          .StoreType = StoreItemType::NORMAL,
                          .PaidItemId = paid,
                          .SellItemId = sold,
                          .IsShow = true});
            ++id;
        }
        // Replaces the rows of the shared table before the popup lists them, so a case does not
        // see the rows of the one before.
        ReplaceRows(TableManager::StoreInfoTable(), rows);
        popup->SetUI(StoreItemType::NORMAL);

        // Shows that no row was filtered out, so the bar below was worked out from the full set of
        // the case.
        EXPECT_EQ(popup->ListedRows().size(), c.paidAndSold.size()) << c.what;
        EXPECT_EQ(popup->TopBarCostIds(), c.bar) << c.what;
    }
}

TEST_F(UIStoreViewTest, TheStorePopupKeepsItsPlaceThroughAPurchaseAndOpensAtItsTopAgain) {
    view->Hide();
    Ref<UIStorePopup> popup = PushPanel<UIStorePopup>();
    popup->SetUI(StoreItemType::GEM);
    Step();
    // Yields the card of row 0, or null while that row is scrolled out of view. This serves as the
    // measure of the list's position.
    const auto firstRow = [&popup] {
        return popup->GetNode().GetComponentInChildren<UIReuseScrollView>()->GetItem<UIStoreViewSlot>(0);
    };
    popup->GetNode().GetComponentInChildren<UIReuseScrollView>()->MoveTo(1);
    Step();
    // A precondition: if the first row were still there after the scroll, the checks below could
    // not tell a kept position from a reset one.
    ASSERT_EQ(firstRow(), nullptr) << "the list is too short to scroll its first row away";
    // A purchase far down the list leaves it where it was.
    constexpr int64_t SMITHS_BUNDLE_ROW = 3070;
    // Enough red gems for the purchase to go through, so that no question about a lack of them
    // comes up.
    UserInfoManager::Instance().Items().SetItem(GameVariables::GemItemId, 1000);
    // The cards are collected after the scroll, because the list reuses them and the wanted row
    // has to be among those now bound.
    const auto slots = popup->GetNode().GetComponentsInChildren<UIStoreViewSlot>();
    const auto bundle = std::ranges::find(slots, SMITHS_BUNDLE_ROW, &UIStoreViewSlot::StoreId);
    ASSERT_NE(bundle, slots.end());
    (*bundle)->OnBuyBtnClick();
    UIManagedPanel::Get<UIStoreConfirmPopup>()->OnConfirmBtnClick();
    Step();
    ASSERT_EQ(UIPanelStackManager::Instance().GetLastPanel(), popup.Get());
    EXPECT_EQ(firstRow(), nullptr);

    PressBack();
    // The same popup type is opened again after being closed while scrolled down, so a kept
    // position would leave the first row missing here.
    PushPanel<UIStorePopup>()->SetUI(StoreItemType::GEM);
    Step();

    EXPECT_NE(firstRow(), nullptr);
}

TEST_F(UIStoreViewTest, TheNormalStoreEqualsItselfShownAfreshAfterADropAndASpend) {
    constexpr int64_t UNLIMITED_GOLD_ROW = 1040;
    const Decimal price(TableManager::StoreInfoTable()[UNLIMITED_GOLD_ROW].PaidItemCount);
    ItemRules& items = UserInfoManager::Instance().Items();
    // The start is one gold short of the price, so gaining or losing a single gold decides whether
    // the card can be paid for.
    items.SetItem(GameVariables::GoldItemId, price - 1);
    // Shows the view and picks the tab again, and returns the view as the follower whose state is
    // compared.
    const auto show = [&]() -> UIStateFollower& {
        view->Show();
        view->OnTabBtnClick(static_cast<int>(StoreItemType::NORMAL));
        return *view;
    };
    // The order matters, as the gold is not reset between the two: the drop brings it up to the
    // price, and the spend takes it below again.
    const std::function<void()> changes[] = {
        [&] { items.AddItemCount(GameVariables::GoldItemId, 1, LogSourceType::none); },
        [&] { items.UseItem(GameVariables::GoldItemId, 1, LogSourceType::none); },
    };
    for (const std::function<void()>& change : changes) {
        ExpectViewFollowsTheState(show, change);
    }
}

}  // namespace
}  // namespace ember
