/*
 * Drives the black market panel and its confirm popup over the shipped tables and a real player,
 * and checks slot clicks, redraws, purchases, the keeper's number and what happens to open screens
 * at midnight. The fixture's constructor has already made the day's free redraw, so offers exist
 * and a further redraw on that day has a price. Tests change state through the player's rules, the
 * server clock or the item service, then step frames so that the screens catch up before they are
 * read. The chosen currency is held statically by the rules, so tests that depend on one set it
 * first or check it.
 */
#include <functional>
#include <limits>
#include <utility>

#include "core/save/SecuredPrefs.h"
#include "core/time/TimeManager.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "player/UserInfoManager.h"
#include "player/records/ShopRecords.h"
#include "player/rules/black_market/BlackMarketRules.h"
#include "player/rules/items/ItemRules.h"
#include "player/rules/items/ItemServices.h"
#include "screens/black_market/UIBlackMarketPanel.h"
#include "tables/GameVariables.h"
#include "tables/TableManager.h"
#include "tables/rows/StoreRows.h"
#include "tests/support/SharedTables.h"
#include "tests/support/UITest.h"
#include "ui/effects/UIFxRectangle.h"
#include "ui/panels/UIPanelStackManager.h"

namespace ember {
namespace {

// The item that pays for a redraw and, below it, the price of one. Tests grant exactly one or two
// prices, so the balance left tells how many redraws were charged.
constexpr int64_t DARK_STONE = GameVariables::ResetBlackMarketItemId;
const Decimal REDRAW_PRICE = GameVariables::ResetBlackMarketCostValue;

class UIBlackMarketPanelTest : public UITest {
protected:
    // The player member is made before this body runs, so Market() can be used here. The tables
    // are put in place before the market is filled from them.
    UIBlackMarketPanelTest() {
        UseShippedTables();
        SecuredPrefs::Init();
        Market().InitBlackMarket();
        // The day's first redraw is free, and starts the day's offers.
        ResetBlackMarketErrorType error{};
        Market().ResetBlackMarket(error);
    }

    BlackMarketRules& Market() { return player->BlackMarket(); }

    // Pushes the panel on the stack, then looks it up by type, so that tests can keep a plain
    // reference to it across later steps.
    UIBlackMarketPanel& Open() {
        PushPanel<UIBlackMarketPanel>();
        return *UIManagedPanel::Get<UIBlackMarketPanel>();
    }

    // Takes the active slot whose index matches and passes over inactive ones, so a hidden slot
    // with the same index is not picked. Indexes start at 0 and end at MaxBlackMarketItemCount -
    // 1. A missing slot throws, which fails the test at the lookup instead of handing back a null
    // to be followed.
    static UIBlackMarketPanelSlot& SlotAt(int index) {
        for (UIBlackMarketPanelSlot* slot : Node::FindComponents<UIBlackMarketPanelSlot>()) {
            if (slot->ActiveInHierarchy() && slot->SlotIndex() == index) {
                return *slot;
            }
        }
        throw std::runtime_error("No slot at that place.");
    }

    Ref<UserInfoManager> player = Make<UserInfoManager>();
};

// Keepers are numbered 1 to 20 and repeat with the redraw count: 19 gives 20, and 20 wraps round
// to 1.
TEST_F(UIBlackMarketPanelTest, TheKeeperTurnsOverEveryTwentyRedraws) {
    EXPECT_EQ(UIBlackMarketPanel::KeeperOf(0), 1);
    EXPECT_EQ(UIBlackMarketPanel::KeeperOf(19), 20);
    EXPECT_EQ(UIBlackMarketPanel::KeeperOf(20), 1);
    EXPECT_EQ(UIBlackMarketPanel::KeeperOf(39), 20);
    // A save may hold any count; the keeper is one of the twenty whatever it says.
    for (const int fromSave : {-1, -20, -21, std::numeric_limits<int>::min()}) {
        // A C++ remainder keeps the sign of the dividend, so -1 % 20 is -1 and a plain remainder
        // plus one would give keeper 0. The lowest int is tried too because its negation does not
        // fit in an int, which rules out simply dropping the sign.
        const int keeper = UIBlackMarketPanel::KeeperOf(fromSave);
        EXPECT_TRUE(keeper >= 1 && keeper <= 20) << fromSave << " gives " << keeper;
    }
}

TEST_F(UIBlackMarketPanelTest, TheLastSlotStaysLockedAndAnOpenOneAsksToBuy) {
    UIBlackMarketPanel& panel = Open();
    // One slot short of the maximum is open, so the highest index is the locked one and index 0 is
    // open. The two clicks below depend on that.
    ASSERT_EQ(Market().GetOpenedBlackMarketItemCount(), GameVariables::MaxBlackMarketItemCount - 1);

    panel.OnSlotClick(SlotAt(GameVariables::MaxBlackMarketItemCount - 1));
    EXPECT_TRUE(IsTextShown("This slot is still locked."));
    // The popup is looked up and followed before this test has opened it, so it has to be
    // registered while still inactive.
    EXPECT_FALSE(UIManagedPanel::Get<UIBlackMarketConfirmPopup>()->ActiveInHierarchy());

    panel.OnSlotClick(SlotAt(0));
    // Slot 0 must carry the first offer of the list, since slot index and list order go together
    // throughout these tests.
    EXPECT_EQ(UIManagedPanel::Get<UIBlackMarketConfirmPopup>()->Id,
              Market().GetBlackMarketItemList().front().Id);
}

TEST_F(UIBlackMarketPanelTest, TheConfirmShowsTheCountThatTheOfferGivesWhateverTheSaveSays) {
    UIBlackMarketPanel& panel = Open();
    UserBlackMarketItemData& offer = Market().GetBlackMarketItemList().front();
    const BlackMarketInfoData& row = *TableManager::BlackMarketInfoTable().GetValue(offer.Id);
    // This writes a false count into the player's own record. With a row count of 5 the record
    // would say 777,005, and the popup must still show 5, the count from the table.
    offer.ItemCount = Decimal(row.Count) + 777'000;
    panel.OnSlotClick(SlotAt(0));
    Step();
    const std::string desc =
        WordsOf("DescText", &UIManagedPanel::Get<UIBlackMarketConfirmPopup>()->GetNode());
    // The description opens with the count followed by a space. Grouping commas are taken out, so
    // a text starting with "1,500 " compares as 1500.
    std::string shownCount = desc.substr(0, desc.find(' '));
    std::erase(shownCount, ',');
    EXPECT_EQ(shownCount, std::to_string(static_cast<int64_t>(row.Count))) << desc;
}

TEST_F(UIBlackMarketPanelTest, ARedrawOnTheSameDayCostsTheDarkStonesOnce) {
    player->Items().AddItemCount(DARK_STONE, REDRAW_PRICE, LogSourceType::none);
    UIBlackMarketPanel& panel = Open();
    const int resets = Market().GetBlackMarketResetCount();
    panel.ResetBlackMarketItems();
    // The redraw completes over later frames, so the test waits for the count to rise. If it does
    // not, the test stops here, as the balance checks below would be read too early.
    ASSERT_TRUE(StepUntil([&] { return Market().GetBlackMarketResetCount() > resets; }));

    EXPECT_EQ(player->Items().GetItemCount(DARK_STONE), 0);
    panel.ResetBlackMarketItems();
    Step();
    // Compared with the count from before both presses: one more for the paid redraw and nothing
    // for the refused one.
    EXPECT_EQ(Market().GetBlackMarketResetCount(), resets + 1);
    EXPECT_TRUE(IsTextShown("Not enough dark stones to refresh the market."));
}

TEST_F(UIBlackMarketPanelTest, ARedrawFlashesEachOfferForAMoment) {
    player->Items().AddItemCount(DARK_STONE, REDRAW_PRICE * 2, LogSourceType::none);
    UIBlackMarketPanel& panel = Open();
    const auto flashes = [&] { return panel.GetNode().GetComponentsInChildren<UIFxRectangle>().size(); };
    const auto redraw = [&] {
        const int resets = Market().GetBlackMarketResetCount();
        panel.ResetBlackMarketItems();
        // Waiting for a flash as well matters, because the upper bound checked later would also
        // hold if no flash had appeared at all. A failed ASSERT_TRUE leaves this lambda and not
        // the whole test.
        ASSERT_TRUE(StepUntil([&] { return Market().GetBlackMarketResetCount() > resets && flashes() > 0; }));
    };

    // The second redraw follows without a pause, while the first one's flashes can still be on. If
    // they piled up, five offers would carry ten flashes instead of five.
    redraw();
    redraw();
    EXPECT_LE(flashes(), static_cast<size_t>(GameVariables::MaxBlackMarketItemCount))
        << "one flash an offer, however often the market is redrawn";
    StepSeconds(3);
    EXPECT_EQ(flashes(), 0u) << "an offer still lit as if just drawn";
}

TEST_F(UIBlackMarketPanelTest, AfterMidnightTheOffersAreSoldOutAndTheRedrawIsFree) {
    UIBlackMarketPanel& panel = Open();
    // The same time tomorrow lies past midnight whatever the hour of the run, so the offers drawn
    // by the constructor belong to the day before.
    TimeManager::SetServerTickByDateTime(TimeManager::ServerTimeKstNow().AddDays(1));
    Step(2);

    // The open panel follows the clock.
    EXPECT_TRUE(Shown("SoldOutObj", &SlotAt(0).GetNode()).ActiveInHierarchy());
    panel.OnSlotClick(SlotAt(0));
    EXPECT_TRUE(IsTextShown("The offers have run out. Redraw them first."));
    const int resets = Market().GetBlackMarketResetCount();
    panel.ResetBlackMarketItems();
    ASSERT_TRUE(StepUntil([&] { return Market().GetBlackMarketResetCount() > resets; }));
    // No dark stones were granted in this test, so a redraw that went through with a balance of
    // zero was free.
    EXPECT_EQ(player->Items().GetItemCount(DARK_STONE), 0);
}

// A purchase still open at midnight sells no more than the slot under it, whose offers ran out then.
TEST_F(UIBlackMarketPanelTest, AnOfferStillOpenAtMidnightIsNoLongerSold) {
    constexpr int64_t AMETHYST = GameVariables::AmethystId;
    UIBlackMarketPanel& panel = Open();
    const int64_t offer = Market().GetBlackMarketItemList().front().Id;
    const int64_t goods = TableManager::BlackMarketInfoTable().GetValue(offer)->ItemId;
    const Decimal price = Market().GetBlackMarketCostValue(offer, AMETHYST);
    // The balance equals the price exactly, so a refusal later on cannot come from a lack of
    // amethysts.
    player->Items().SetItem(AMETHYST, price);
    panel.OnSlotClick(SlotAt(0));
    Step();
    const Decimal goodsBefore = player->Items().GetItemCount(goods);
    Ref<UIBlackMarketConfirmPopup> popup = UIManagedPanel::Get<UIBlackMarketConfirmPopup>();
    const auto buyLook = [&] {
        return popup->GetNode().FindDescendant("ConfirmBtn")->GetComponent<Image>()->GetSprite();
    };
    // The button's look while the offer can still be bought, kept to compare with its look after
    // midnight.
    const auto onLook = buyLook();

    TimeManager::SetServerTickByDateTime(TimeManager::ServerTimeKstNow().AddDays(1));
    Step(2);
    EXPECT_NE(buyLook(), onLook) << "the Buy button looks as a fresh opening would";
    // The handler is called directly, not by a tap, so the purchase has to be refused by the logic
    // behind the button and not merely by how the button looks.
    popup->OnConfirmBtnClick();
    Step();

    EXPECT_EQ(player->Items().GetItemCount(AMETHYST), price);
    EXPECT_EQ(player->Items().GetItemCount(goods), goodsBefore);
    EXPECT_TRUE(IsTextShown("The offers have run out. Redraw them first."));
}

TEST_F(UIBlackMarketPanelTest, AnOfferWhosePriceIsNotHeldLooksOff) {
    constexpr int64_t AMETHYST = GameVariables::AmethystId;
    Open();
    // Pairs the slot's sprite with the colour of its price, so the comparison below passes as soon
    // as either of them changes.
    const auto looks = [] {
        const Node& slot = SlotAt(0).GetNode();
        return std::pair{slot.GetComponent<Image>()->GetSprite(),
                         slot.FindDescendant("CostText")->GetComponent<Text>()->GetColor()};
    };
    player->Items().SetItem(AMETHYST, Decimal(1'000'000));
    Step(2);
    const auto affordable = looks();
    player->Items().SetItem(AMETHYST, 0);
    Step(2);
    EXPECT_NE(looks(), affordable);
}

/// A backend that turns every spend of a currency that it counts down.
struct RefusingSpend : ItemServices {
    // Reports the refusal through the callback in the options and takes nothing. The task itself
    // ends normally, so a caller learns of the refusal from the callback and not from an
    // exception.
    Task<> ItemConsumeAsync(int64_t, Decimal, SpendOptions options) override {
        options.RunOnRefused();
        co_return;
    }
};

TEST_F(UIBlackMarketPanelTest, AnOfferForRedGemsReadsAsBoughtOnlyOnceTheBackendTakesThem) {
    BlackMarketRules::SetBlackMarketCostId(GameVariables::GemItemId);
    player->Items().AddItemCount(GameVariables::GemItemId, Decimal(1'000'000), LogSourceType::none);
    UIBlackMarketPanel& panel = Open();
    const int64_t offer = Market().GetBlackMarketItemList().front().Id;
    const auto buy = [&] {
        panel.OnSlotClick(SlotAt(0));
        UIManagedPanel::Get<UIBlackMarketConfirmPopup>()->BuyBlackMarketItem();
        Step();
    };

    // The refused purchase comes first because a successful one sells the offer out, after which
    // it could not be tried again. Installing ItemServices itself afterwards puts the ordinary
    // spend back.
    player->Services().Install<ItemServices, RefusingSpend>();
    buy();
    EXPECT_FALSE(IsTextShown("Bought!"));
    EXPECT_FALSE(Market().IsSoldOutBlackMarketItem(offer));
    EXPECT_EQ(player->Items().GetItemCount(GameVariables::GemItemId), Decimal(1'000'000));

    player->Services().Install<ItemServices, ItemServices>();
    buy();
    EXPECT_TRUE(IsTextShown("Bought!"));
    EXPECT_TRUE(Market().IsSoldOutBlackMarketItem(offer));
}

// Two presses make a full circle, from amethyst to red gems and back, with no third currency
// between them.
TEST_F(UIBlackMarketPanelTest, TheCurrencySwitchGoesBetweenAmethystAndRedGems) {
    UIBlackMarketPanel& panel = Open();
    EXPECT_EQ(BlackMarketRules::GetBlackMarketCostId(), GameVariables::AmethystId);
    panel.OnChangeCostIdBtnClick();
    EXPECT_EQ(BlackMarketRules::GetBlackMarketCostId(), GameVariables::GemItemId);
    panel.OnChangeCostIdBtnClick();
    EXPECT_EQ(BlackMarketRules::GetBlackMarketCostId(), GameVariables::AmethystId);
}

TEST_F(UIBlackMarketPanelTest, TheOpenScreensShowWhatAFreshOpeningWouldAfterAnyChange) {
    BlackMarketRules::SetBlackMarketCostId(GameVariables::AmethystId);
    const auto openConfirm = [&]() -> UIManagedPanel& {
        // The popup has to be given an offer after it is pushed, unlike the market panel, which is
        // opened without an argument.
        Ref<UIBlackMarketConfirmPopup> popup = PushPanel<UIBlackMarketConfirmPopup>();
        popup->SetUI(Market().GetBlackMarketItemList().front().Id);
        return *popup;
    };
    const auto openPanel = [&]() -> UIManagedPanel& { return Open(); };
    const auto dropAmethysts = [&] {
        player->Items().SetItem(GameVariables::AmethystId, Decimal(1'000'000));
    };
    struct Case {
        const char* what;
        std::function<UIManagedPanel&()> open;
        std::function<void()> change;
    };
    // The cases run in order on one player, so their changes add up: the first leaves a million
    // amethysts and the second takes them down to zero.
    const Case cases[] = {
        {"a purchase, as amethysts drop", openConfirm, dropAmethysts},
        {"the market, as amethysts are spent elsewhere", openPanel,
         [&] { player->Items().SetItem(GameVariables::AmethystId, 0); }},
        {"the market, as dark stones for a redraw drop", openPanel,
         [&] { player->Items().SetItem(DARK_STONE, REDRAW_PRICE); }},
        {"the market, as an offer is bought elsewhere", openPanel,
         [&] {
             // An earlier case has emptied the amethysts, so this one brings its own supply before
             // it buys through the rules, behind the panel's back.
             dropAmethysts();
             BuyBlackMarketItemErrorType error{};
             const int64_t offer = Market().GetBlackMarketItemList().front().Id;
             Market().BuyBlackMarketItem(offer, GameVariables::AmethystId,
                                         Market().GetBlackMarketCostValue(offer, GameVariables::AmethystId),
                                         error, {});
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ExpectFollowsTheState(c.open, c.change);
    }
}

}  // namespace
}  // namespace ember
