/*
 * Follows purchases through the store's confirm popup, from the chosen count to the payment, the
 * goods, the bought count and the answer to the caller. There are two ways in: SetUI shows a
 * product for the buyer to confirm, and OnPurchaseOnOtherPage buys at once for another screen.
 * Prices in gold are settled directly, red gems pass through ItemServices and may be refused, and
 * offers for money go through the purchase sheet and QXIAPManager to the grant that CashStoreGrant
 * installs. The handler given to SetCallback hears one result and is then dropped. Other tests
 * cover how the popup follows outside changes, which panels stay open, and purchases left pending.
 */
#include "core/input/InputManager.h"
#include "core/texts/Localization.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Text.h"
#include "player/UserInfoManager.h"
#include "player/rules/character/CharacterRules.h"
#include "player/rules/items/ItemRules.h"
#include "player/rules/items/ItemServices.h"
#include "player/rules/store/StoreRules.h"
#include "screens/options/UIOptionPopup.h"
#include "screens/results/UIBulkGridResultPopup.h"
#include "screens/store/CashStoreGrant.h"
#include "screens/store/UIPurchaseSheetPopup.h"
#include "screens/store/UIStoreConfirmPopup.h"
#include "screens/store/UIStoreView.h"
#include "services/ports/StoreSheet.h"
#include "services/store/ProductDto.h"
#include "services/store/PurchasePendingManager.h"
#include "services/store/QXIAPManager.h"
#include "session/QXVantelManager.h"
#include "tables/GameVariables.h"
#include "tables/TableManager.h"
#include "tables/rows/StoreRows.h"
#include "tests/support/ButtonLooks.h"
#include "tests/support/FollowsTheState.h"
#include "tests/support/SharedTables.h"
#include "tests/support/UITest.h"
#include "ui/controls/UIButton.h"
#include "ui/events/EventData.h"
#include "ui/events/UIEventManager.h"
#include "ui/notices/TextNotice.h"
#include "ui/panels/UIPanelStackManager.h"

namespace ember {
namespace {

constexpr int64_t GOLD = GameVariables::GoldItemId;
constexpr int64_t GEMS = GameVariables::BlueGemItemId;
constexpr int64_t RED_GEMS = GameVariables::GemItemId;
constexpr int64_t MILEAGE = GameVariables::MileageItemId;

// Products of the shipped store table.
constexpr int64_t DAILY_POTION = 1010;  // 20,000 gold, two a day.
constexpr int64_t STONES = 1040;        // 10 upgrade stones for 30,000 gold, no limit.
constexpr int64_t UPGRADE_STONE = 401;
constexpr int64_t POTION = 3001;
constexpr int64_t FREE_GEMS = 1500;  // 100 blue gems a day, free.
constexpr int64_t GEM_PACK = 3010;   // 1,000 blue gems for 100 red gems.

class UIStoreConfirmPopupTest : public UITest {
protected:
    UIStoreConfirmPopupTest() { UseShippedTables(); }

    // Sets the handler before the product is shown, so that any result is recorded. It serves one
    // purchase only; a test that buys again on the same popup has to set it again to hear the next
    // result.
    Ref<UIStoreConfirmPopup> Open(int64_t storeId) {
        Ref<UIStoreConfirmPopup> popup = PushPanel<UIStoreConfirmPopup>();
        popup->SetCallback([this](bool success) { outcomes.push_back(success); });
        popup->SetUI(storeId);
        return popup;
    }

    Decimal Held(int64_t itemId) const { return player->Items().GetItemCount(itemId); }
    int Bought(int64_t storeId) const { return player->Store().GetBuyStoreItemCount(storeId); }
    // True for any panel on the stack, not just this popup. It serves the tests where nothing else
    // has been pushed.
    bool IsOpen() const { return !UIPanelStackManager::Instance().IsEmpty(); }

    // Reads the last notice found, or an empty string when there is none, so a comparison with the
    // expected text fails plainly and no null is followed.
    static std::string LastNotice() {
        std::vector<UINoticeDefault*> notices = Node::FindComponents<UINoticeDefault>();
        return notices.empty() ? ""
                               : Ref(notices.back()->GetNode().GetComponentInChildren<Text>())->PlainText();
    }

    // A member, so the player exists before the constructor's body loads the tables and before any
    // popup asks for the gold held.
    Ref<UserInfoManager> player = Make<UserInfoManager>();
    // One entry for each result the handler heard. Comparing the whole vector checks both the
    // results and that none came twice.
    std::vector<bool> outcomes;
};

TEST_F(UIStoreConfirmPopupTest, ABuyerChoosesACountPaysAndGetsTheGoods) {
    // 100,000 gold at 30,000 each allows three. One step gives 2, the step of ten is cut to 3, and
    // the purchase leaves 10,000 gold and gives 3 x 10 stones.
    player->Items().SetItem(GOLD, 100'000);
    Open(STONES);
    EXPECT_EQ(WordsOf("CountText"), "1 / 3");

    Tap("countPlus");
    Tap("countPlusTen");
    EXPECT_EQ(WordsOf("CountText"), "3 / 3");
    Tap("ConfirmBtn");

    EXPECT_EQ(Held(GOLD), 10'000);
    EXPECT_EQ(Held(UPGRADE_STONE), 30);
    EXPECT_EQ(Bought(STONES), 3);
    EXPECT_EQ(outcomes, std::vector<bool>{true});
    EXPECT_FALSE(IsOpen());
}

TEST_F(UIStoreConfirmPopupTest, TooLittleCurrencySpendsNothingAndLeavesItOpen) {
    // One gold less than the price, so a comparison that is off by one would sell it.
    player->Items().SetItem(GOLD, 19'999);
    Open(DAILY_POTION);
    Tap("ConfirmBtn");

    EXPECT_EQ(Held(GOLD), 19'999);
    EXPECT_EQ(Held(POTION), 0);
    EXPECT_EQ(Bought(DAILY_POTION), 0);
    EXPECT_EQ(outcomes, std::vector<bool>{false});
    EXPECT_TRUE(IsOpen());
    EXPECT_FALSE(InputManager::IsLocked());
}

TEST_F(UIStoreConfirmPopupTest, TheDailyLimitRefusesWhatIsLeftOver) {
    player->Items().SetItem(GOLD, 100'000);
    Ref<UIStoreConfirmPopup> popup = PushPanel<UIStoreConfirmPopup>();
    popup->SetCallback([this](bool success) { outcomes.push_back(success); });

    // The limit is two a day. After one is bought, a request for two is refused whole and not cut
    // down to the one left. The next single one goes through and the last is refused, so 2 x
    // 20,000 gold is spent in all.
    popup->OnPurchaseOnOtherPage(DAILY_POTION, UIStoreConfirmPopup::NO_INSTANT_PACKAGE, 1, false, false);
    popup->SetCallback([this](bool success) { outcomes.push_back(success); });
    popup->OnPurchaseOnOtherPage(DAILY_POTION, UIStoreConfirmPopup::NO_INSTANT_PACKAGE, 2, false, false);
    EXPECT_EQ(LastNotice(), "You have reached the purchase limit.");

    popup->SetCallback([this](bool success) { outcomes.push_back(success); });
    popup->OnPurchaseOnOtherPage(DAILY_POTION, UIStoreConfirmPopup::NO_INSTANT_PACKAGE, 1, false, false);
    // A second tap on a product that is bought out pays nothing more.
    popup->SetCallback([this](bool success) { outcomes.push_back(success); });
    popup->OnPurchaseOnOtherPage(DAILY_POTION, UIStoreConfirmPopup::NO_INSTANT_PACKAGE, 1, false, false);

    EXPECT_EQ(outcomes, (std::vector<bool>{true, false, true, false}));
    EXPECT_EQ(Bought(DAILY_POTION), 2);
    EXPECT_EQ(Held(GOLD), 60'000);
    EXPECT_TRUE(UIStoreView::IsSoldoutItem(DAILY_POTION));
    EXPECT_FALSE(UIStoreView::CanBuyItem(DAILY_POTION));
}

TEST_F(UIStoreConfirmPopupTest, ACountBelowOneBuysNothingAndSaysSoOnce) {
    player->Items().SetItem(GOLD, 100'000);
    Ref<UIStoreConfirmPopup> popup = PushPanel<UIStoreConfirmPopup>();
    // Zero and a negative count would both pass a check that only compares the total price with
    // the gold held, as 0 and -30,000 are less than 100,000. Each must be refused before the price
    // is worked out into a payment.
    for (const int count : {0, -1}) {
        popup->SetCallback([this](bool success) { outcomes.push_back(success); });
        popup->OnPurchaseOnOtherPage(STONES, UIStoreConfirmPopup::NO_INSTANT_PACKAGE, count, false, false);
    }

    EXPECT_EQ(outcomes, (std::vector<bool>{false, false}));
    EXPECT_EQ(Bought(STONES), 0);
    EXPECT_EQ(Held(GOLD), 100'000);
    EXPECT_TRUE(IsOpen());
}

TEST_F(UIStoreConfirmPopupTest, AFreeProductIsGrantedOnceWhateverTheCount) {
    Ref<UIStoreConfirmPopup> popup = PushPanel<UIStoreConfirmPopup>();
    popup->SetCallback([this](bool success) { outcomes.push_back(success); });
    // No currency was given to the player beforehand, so the gems can only come if the free price
    // needs no payment.
    popup->OnPurchaseOnOtherPage(FREE_GEMS, UIStoreConfirmPopup::NO_INSTANT_PACKAGE, 1, false, false);

    EXPECT_EQ(Held(GEMS), 100);
    EXPECT_EQ(Bought(FREE_GEMS), 1);
    EXPECT_EQ(outcomes, std::vector<bool>{true});
}

TEST_F(UIStoreConfirmPopupTest, RedGemsEarnMileage) {
    player->Items().SetItem(RED_GEMS, 300);
    Ref<UIStoreConfirmPopup> popup = PushPanel<UIStoreConfirmPopup>();
    // Three packs cost 300 red gems and give 3 x 1,000 blue ones. The mileage of 30 is a tenth of
    // the red gems spent. No handler is set, so the purchase also has to work without one.
    popup->OnPurchaseOnOtherPage(GEM_PACK, UIStoreConfirmPopup::NO_INSTANT_PACKAGE, 3, false, false);
    StepSeconds(1);

    EXPECT_EQ(Held(RED_GEMS), 0);
    EXPECT_EQ(Held(GEMS), 3000);
    EXPECT_EQ(Held(MILEAGE), 30);
}

/// A backend that turns every spend of a currency that it counts down.
struct RefusingSpend : ItemServices {
    // Reports the refusal and lowers no count. Goods and the bought count may therefore be given
    // only once the spend has succeeded, not when it is asked for.
    Task<> ItemConsumeAsync(int64_t, Decimal, SpendOptions options) override {
        options.RunOnRefused();
        co_return;
    }
};

TEST_F(UIStoreConfirmPopupTest, RedGemsTheBackendRefusesBuyNothingAndTellTheBuyerOnce) {
    // Installed before the purchase, because the popup reaches the spend through the player's
    // services.
    player->Services().Install<ItemServices, RefusingSpend>();
    player->Items().SetItem(RED_GEMS, 300);
    Ref<UIStoreConfirmPopup> popup = Open(GEM_PACK);
    Tap("ConfirmBtn");
    StepSeconds(1);

    EXPECT_EQ(outcomes, std::vector<bool>{false});
    EXPECT_EQ(LastNotice(), "The purchase did not go through.") << "the buyer is told why nothing came";
    EXPECT_TRUE(IsOpen());
    EXPECT_EQ(Held(RED_GEMS), 300);
    EXPECT_EQ(Held(GEMS), 0);
    EXPECT_EQ(Bought(GEM_PACK), 0);

    // The handler was told; a later purchase is not taken for this one.
    player->Services().Install<ItemServices, ItemServices>();
    // Buys without setting a handler. The one from Open already heard false, so outcomes must not
    // grow, although this purchase succeeds and brings 1,000 blue gems.
    popup->OnPurchaseOnOtherPage(GEM_PACK, UIStoreConfirmPopup::NO_INSTANT_PACKAGE, 1, false, false);
    StepSeconds(1);
    EXPECT_EQ(outcomes, std::vector<bool>{false});
    EXPECT_EQ(Held(GEMS), 1000);
}

TEST_F(UIStoreConfirmPopupTest, TheCountStaysBetweenOneAndWhatCanBePaid) {
    player->Items().SetItem(GOLD, 250'000);
    Ref<UIStoreConfirmPopup> popup = Open(STONES);
    // Within this test the name hides the fixture's Step(). Writing Step() here would make an
    // empty struct and run no frame.
    struct Step {
        int step;
        int count;
    };
    // 250,000 gold pays for eight at 30,000, with 10,000 left over. The steps run in order on one
    // popup, each from the count before it: 999 goes to 8, -1 to 7, 0 back to 1, and 5 is no known
    // step and changes nothing.
    const Step steps[] = {{999, 8}, {10, 8}, {-1, 7}, {0, 1}, {-1, 1}, {5, 1}, {1, 2}};
    for (const Step& s : steps) {
        popup->OnCountBtnClick(s.step);
        EXPECT_EQ(popup->CurCount(), s.count) << "after step " << s.step;
    }
    EXPECT_EQ(popup->GetMaxBuyCount(), 8);

    // The gold is taken away with the popup open, and the next step works with the new limit at
    // once: 999 now gives 1, as nothing can be paid for.
    player->Items().SetItem(GOLD, 0);
    popup->OnCountBtnClick(999);
    EXPECT_EQ(popup->CurCount(), 1);
    // The count held stays 1, but with nothing to choose from the selector shows no count at all.
    EXPECT_EQ(Shown("CountText").GetComponent<Text>()->PlainText(), "0 / 0");
}

// The slider dragged to its very start stands where the least count, one, stands, as the count reads.
TEST_F(UIStoreConfirmPopupTest, TheSliderDraggedPastTheLeastCountStandsWhereTheCountDoes) {
    player->Items().SetItem(GOLD, 150'000);
    Open(STONES);
    Slider& slider = *Shown("CountSlider").GetComponent<Slider>();

    // 150,000 gold allows five, so a count of one stands at 1/5 = 0.2. The slider must be moved
    // back there; left at 0 it would disagree with the text.
    slider.SetValue(0);
    EXPECT_EQ(WordsOf("CountText"), "1 / 5");
    EXPECT_FLOAT_EQ(slider.Value(), 0.2F);
}

// The fight behind the popup drops the gold: the count and the buy button read as the popup opened afresh,
// and a count that the buyer chose stays while it can be paid.
TEST_F(UIStoreConfirmPopupTest, TheCountAndTheBuyButtonFollowTheGoldThatTheFightDrops) {
    // Looks the button up anew at each call, so the look is read as it is now and not as it was
    // when the test began.
    const auto buyLooksOn = [] { return LooksOn(*Shown("ConfirmBtn").GetComponent<UIButton>()); };
    // Sets the gold, announces a drop and then runs a frame. The event carries 1, while the gold
    // jumps by tens of thousands, so the right count can only come from the gold held and not from
    // adding up the events.
    const auto drop = [&](Decimal gold) {
        player->Items().SetItem(GOLD, gold);
        UIEventManager::Call(UIEventType::EVENT_DROP_ITEM, DropItemEventData{GOLD, 1});
        Step();
    };
    // One gold short of a single purchase, so the popup opens with nothing to choose and the drop
    // is what makes the product affordable.
    player->Items().SetItem(GOLD, 29'999);
    Ref<UIStoreConfirmPopup> popup = Open(STONES);
    ASSERT_EQ(WordsOf("CountText"), "0 / 0");
    ASSERT_FALSE(buyLooksOn());

    drop(90'000);
    EXPECT_EQ(WordsOf("CountText"), "1 / 3");
    EXPECT_TRUE(buyLooksOn());
    // Picks 2 of 3 by hand. The next drop raises the maximum to 5 and must leave the 2 alone; only
    // the new SetUI below goes back to 1.
    popup->OnCountBtnClick(1);
    drop(150'000);
    EXPECT_EQ(WordsOf("CountText"), "2 / 5");

    popup->SetUI(STONES);
    EXPECT_EQ(WordsOf("CountText"), "1 / 5") << "as opened afresh";
}

// A daily product bought through another screen, or refilled by the day's turn, reads in the frame of the
// change as the popup opened afresh: its limit, its count and its buy button.
TEST_F(UIStoreConfirmPopupTest, ADailyProductFollowsWhatIsBoughtElsewhereAndTheDaysTurn) {
    struct Change {
        const char* what;
        int boughtBefore;
        std::function<void()> make;
    };
    // The first case uses up half of the limit of two while the popup is open; the second starts
    // bought out and gets the whole limit back.
    const std::vector<Change> changes = {
        {"one is bought through another screen", 0, [&] { player->Store().BuyStoreItem(DAILY_POTION, 1); }},
        {"the day's turn refills it", 2, [&] { player->Store().SetStoreItemCount(DAILY_POTION, 0); }},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        // 100,000 gold would pay for five, so the limit and not the gold decides the count. Gold
        // and bought count are both set again, so that no case depends on the one before it.
        player->Items().SetItem(GOLD, 100'000);
        player->Store().SetStoreItemCount(DAILY_POTION, change.boughtBefore);
        ExpectFollowsTheState(
            [&]() -> UIManagedPanel& {
                Ref<UIStoreConfirmPopup> popup = PushPanel<UIStoreConfirmPopup>();
                popup->SetUI(DAILY_POTION);
                return *popup;
            },
            change.make);
    }
}

TEST_F(UIStoreConfirmPopupTest, EveryOfferSoldForMoneyHasAPriceAndDeliversItsGoodsOnce) {
    // This test uses the purchase sheet, so the session manager and the store must be ready, and a
    // frame must pass, before the first offer is opened.
    Make<QXVantelManager>();
    QXIAPManager::Instance().IAPInit();
    CashStoreGrant::Install();
    Step();

    std::vector<const StoreInfoData*> offers;
    for (const StoreInfoData& row : TableManager::StoreInfoTable().Values()) {
        if (row.CashItemType != IAPItemType::NONE) {
            offers.push_back(&row);
        }
    }
    // Stops here if the table's offers change. Without it, a filter that found no rows would let
    // the loop below pass without checking anything.
    ASSERT_EQ(offers.size(), 9u);

    for (const StoreInfoData* row : offers) {
        SCOPED_TRACE(row->Id);
        const Decimal gemsBefore = Held(RED_GEMS);
        Open(row->Id);
        EXPECT_TRUE(WordsOf("CashText").starts_with("₩")) << WordsOf("CashText");
        Tap("ConfirmBtn");
        // The input is locked between the confirm tap and the store's answer, so the buyer cannot
        // start a second purchase; the sheet's own button has to work all the same.
        ASSERT_TRUE(InputManager::IsLocked()) << "the popup waits for the store's answer";
        EXPECT_EQ(WordsOf("productText"), Localization::Dev(row->Name)) << "the sheet names the product";
        Tap("buyBtn");
        StepSeconds(1);

        EXPECT_FALSE(InputManager::IsLocked());
        // A pass is checked after the loop by its active state. For the other offers the gain in
        // red gems must equal the row's count, so a grant made twice would show as double.
        if (!UIStoreView::IsPassRow(row->Id)) {
            EXPECT_EQ(Held(RED_GEMS) - gemsBefore, Decimal(row->SellItemCount));
        }
        // The result grid of the goods.
        UIPanelStackManager::Instance().PopPanelAll();
    }
    EXPECT_EQ(outcomes, std::vector<bool>(offers.size(), true));
    EXPECT_TRUE(player->Store().IsMonthlyPassActivate());
}

/// Another screen's panel on top, and the app store ready to sell.
class UIStoreConfirmPopupOverAPanelTest : public UIStoreConfirmPopupTest {
protected:
    UIStoreConfirmPopupOverAPanelTest() {
        Make<QXVantelManager>();
        QXIAPManager::Instance().IAPInit();
        CashStoreGrant::Install();
        // Pushed last, so it is the panel that a purchase for another screen would close if it
        // removed whatever is on top.
        other = PushPanel<UIOptionPopup>();
        Step();
    }

    // Takes the first row sold for money that is not a pass, or 0 when the table has none, so the
    // tests do not depend on one product's id.
    static int64_t CashGemPack() {
        for (const StoreInfoData& row : TableManager::StoreInfoTable().Values()) {
            if (row.CashItemType != IAPItemType::NONE && !UIStoreView::IsPassRow(row.Id)) {
                return row.Id;
            }
        }
        return 0;
    }

    void BuyOnTheSheet() {
        Tap("buyBtn");
        StepSeconds(1);
    }

    static bool IsOnStack(const UIManagedPanel& panel) {
        return UIPanelStackManager::Instance().Contains(panel);
    }
    // The cast gives null for any other panel and for an empty stack, so this is true only when
    // the result grid is on top.
    static bool ShowsTheResult() {
        return dynamic_cast<UIBulkGridResultPopup*>(UIPanelStackManager::Instance().GetLastPanel()) !=
               nullptr;
    }

    Ref<UIOptionPopup> other;
};

TEST_F(UIStoreConfirmPopupOverAPanelTest, ACashPurchaseForAnotherScreenLeavesItsPanelOpenAndShowsTheResult) {
    // Fetched and not pushed, so the popup is not on the stack. Closing by popping the top panel
    // would take away the options panel, which must stay beneath the result.
    Ref<UIStoreConfirmPopup> popup = UIManagedPanel::Get<UIStoreConfirmPopup>();
    popup->SetCallback([this](bool success) { outcomes.push_back(success); });
    popup->OnPurchaseOnOtherPage(CashGemPack(), UIStoreConfirmPopup::NO_INSTANT_PACKAGE, 1, true, false);
    BuyOnTheSheet();

    EXPECT_EQ(outcomes, std::vector<bool>{true});
    EXPECT_TRUE(IsOnStack(*other));
    EXPECT_TRUE(ShowsTheResult());
    EXPECT_FALSE(IsOnStack(*popup));
}

TEST_F(UIStoreConfirmPopupOverAPanelTest, APurchaseForAnotherScreenLeavesItsPanelOpen) {
    player->Items().SetItem(GOLD, 100'000);
    // One product paid in gold and one that is free, as neither way of buying may touch the stack:
    // the options panel must still be on top, with no result grid over it.
    for (const int64_t storeId : {STONES, FREE_GEMS}) {
        SCOPED_TRACE(storeId);
        Ref<UIStoreConfirmPopup> popup = UIManagedPanel::Get<UIStoreConfirmPopup>();
        popup->SetCallback([this](bool success) { outcomes.push_back(success); });
        popup->OnPurchaseOnOtherPage(storeId, UIStoreConfirmPopup::NO_INSTANT_PACKAGE, 1, false, false);
        EXPECT_EQ(UIPanelStackManager::Instance().GetLastPanel(), other.Get());
    }
    EXPECT_EQ(outcomes, (std::vector<bool>{true, true}));
}

TEST_F(UIStoreConfirmPopupOverAPanelTest, TheOpenPopupClosesItselfAfterACashPurchase) {
    // Here the popup was pushed above the options panel, so after the purchase it must take away
    // itself and nothing else, and the result grid ends up on top.
    Ref<UIStoreConfirmPopup> popup = Open(CashGemPack());
    Tap("ConfirmBtn");
    BuyOnTheSheet();

    EXPECT_EQ(outcomes, std::vector<bool>{true});
    EXPECT_FALSE(IsOnStack(*popup));
    EXPECT_TRUE(IsOnStack(*other));
    EXPECT_TRUE(ShowsTheResult());
}

TEST_F(UIStoreConfirmPopupTest, ASheetThatGoesWithItsSceneTurnsThePurchaseDownOnce) {
    std::vector<bool> answers;
    // An empty product will do, because only the answer matters. Each answer is added to the
    // vector, so a second one would show.
    OpenPurchaseSheet(StoreProduct{}, [&answers](bool confirmed) { answers.push_back(confirmed); });
    Step();
    UIPurchaseSheetPopup* sheet = Node::FindComponent<UIPurchaseSheetPopup>();
    ASSERT_NE(sheet, nullptr);

    // Destroys the node without a tap on either button. The sheet still has to answer, or whoever
    // waits for the purchase would wait for good.
    sheet->GetNode().Destroy();
    Step();
    EXPECT_EQ(answers, std::vector<bool>{false});
}

TEST_F(UIStoreConfirmPopupTest, APurchaseLeftPendingIsGrantedAtTheNextStartOnce) {
    Make<QXVantelManager>();
    PurchasePendingManager& pending = PurchasePendingManager::Instance();
    // The two differ in what the table knows: the first is a product on sale, the second is one
    // that no row sells. Their transaction ids differ, so each counts as a purchase of its own.
    pending.AddPendingPurchase(PurchasePendingManager::ToProduct(
        {.id = "zr_red_5000", .type = "Consumable", .transactionID = "left-1"}));
    pending.AddPendingPurchase(PurchasePendingManager::ToProduct(
        {.id = "zr_unsold", .type = "Consumable", .transactionID = "left-2"}));

    // Processing before the grant handler is installed must leave both purchases pending; were
    // they dropped here, the goods that were paid for would be lost.
    pending.ProcessPendingPurchases();
    EXPECT_EQ(Held(RED_GEMS), 0) << "nothing is granted before the game's grant is there";

    CashStoreGrant::Install();
    pending.ProcessPendingPurchases();
    // The second pass must not grant again: the count has to stay at 5,000 and not reach 10,000.
    pending.ProcessPendingPurchases();

    EXPECT_EQ(Held(RED_GEMS), 5000);
    const std::vector<ProductDto> left = pending.PendingPurchases();
    ASSERT_EQ(left.size(), 1U) << "a paid purchase that no table sells waits for its goods";
    EXPECT_EQ(left.front().id, "zr_unsold");
}

TEST_F(UIStoreConfirmPopupTest, TheRowsRulesTellItsState) {
    // A product that the table lacks can neither be had nor paid for.
    EXPECT_TRUE(UIStoreView::IsSoldoutItem(999'999));
    EXPECT_FALSE(UIStoreView::CanBuyItem(999'999));
    EXPECT_TRUE(UIStoreView::IsExpiredItem(999'999));

    // Exactly the price of one, so the check must accept gold that is equal to the price and not
    // only more.
    player->Items().SetItem(GOLD, 20'000);
    EXPECT_TRUE(UIStoreView::CanBuyItem(DAILY_POTION));
    player->Store().BuyStoreItem(DAILY_POTION, 2);
    EXPECT_FALSE(UIStoreView::CanBuyItem(DAILY_POTION));
    // A product that is bought out for the day is not an expired one, so the two states have to be
    // asked for separately.
    EXPECT_FALSE(UIStoreView::IsExpiredItem(DAILY_POTION));
}

}  // namespace
}  // namespace ember
