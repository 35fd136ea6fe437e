/*
 * Drives the exchange panel by taps and handler calls against a live UserInfoManager, and checks
 * both what the screen shows and what the exchange, equipment and item rules hold afterwards. The
 * fixture fills the tables, fixes the server clock and offers helpers to list pieces and open a
 * tab. A test puts its state in place, opens the panel, acts, and steps the UI where a change has
 * to reach the screen. The tests on ended sales move the server clock past an EndTime instead of
 * waiting a sale out.
 */
#include <gmock/gmock.h>

#include <functional>
#include <limits>
#include <vector>

#include "core/save/SecuredPrefs.h"
#include "core/texts/Localization.h"
#include "core/time/KoreanTime.h"
#include "core/time/TimeManager.h"
#include "engine/platform/VirtualDevice.h"
#include "player/UserInfoManager.h"
#include "player/records/ItemRecords.h"
#include "player/rules/contents/ContentRules.h"
#include "player/rules/crafting/CraftingRules.h"
#include "player/rules/equipment/EquipmentRules.h"
#include "player/rules/exchange/ExchangeRules.h"
#include "player/rules/items/ItemRules.h"
#include "player/rules/passes/PassRules.h"
#include "player/rules/red_dots/ReddotRules.h"
#include "screens/crafting/UICraftingItemExchangePopup.h"
#include "screens/exchange/UIExchangePanel.h"
#include "screens/store/UIStoreConfirmPopup.h"
#include "tables/GameVariables.h"
#include "tables/TableManager.h"
#include "tables/rows/ItemRows.h"
#include "tables/rows/StoreRows.h"
#include "tests/support/ButtonLooks.h"
#include "tests/support/Notices.h"
#include "tests/support/SharedTables.h"
#include "tests/support/Tables.h"
#include "tests/support/UITest.h"
#include "ui/controls/UIButton.h"
#include "ui/panels/UIPanelStackManager.h"

namespace ember {
namespace {

constexpr int64_t SWORD = 601;
constexpr int64_t CROWN = 602;
constexpr TextId NO_NETWORK_TEXT{9561};

class UIExchangePanelTest : public UITest {
protected:
    // user is made by its member initialiser before this body runs, so it can be handed to
    // UseShippedTables. The clock is fixed at noon so that the end times of sales do not depend on
    // when the test runs. The sword of grade 2 and the crown of grade 6 give the grade split that
    // OnlySpareHighPiecesOfLowGradeCanBePutUp needs.
    UIExchangePanelTest() {
        SecuredPrefs::Init();
        UseShippedTables(user, {.clientTables = false});
        TimeManager::SetServerTickByDateTime(DateTime(2030, 3, 1, 12, 0, 0));
        PutRows(
            TableManager::ItemInfoTable(),
            {{.Id = SWORD,
              .ResName = "gallery_sword",
              .Type = ItemType::WEAPON,
              .Grade = 2,
              .SellPrice = 100},
             {.Id = CROWN, .ResName = "gallery_helm", .Type = ItemType::HELMET, .Grade = 6, .SellPrice = 100},
             {.Id = GameVariables::BlueGemItemId, .ResName = "icon_bluegem_1", .Type = ItemType::COST}});
    }

    // The tests pass 0 for the sales tab, 1 for the register tab and 2 for the settlement tab, or
    // cast a TabType. Each call pushes the panel again, so the tab draws the state as it is at
    // that moment.
    Ref<UIExchangePanel> Open(int tab) {
        Ref<UIExchangePanel> panel = PushPanel<UIExchangePanel>();
        panel->OnTabBtnClick(tab);
        Step();
        return panel;
    }

    // An upgrade of 5 is enough to be listed: OnlySpareHighPiecesOfLowGradeCanBePutUp leaves a
    // sword at 4 behind and lists one at 5. The swords share one item id, so the tests tell them
    // apart by the DBKey returned here.
    int64_t AddPiece(int upgrade = 5) {
        return user.Equipment().AddEquipment(SWORD, upgrade, LogSourceType::item_use)->DBKey;
    }

    // Lists new swords on top of those already listed; a count of zero does nothing. The return
    // type has to be void because ASSERT_TRUE returns from the function it stands in, so a failure
    // ends this helper and not the calling test.
    void PutUp(int count) {
        for (int i = 0; i < count; ++i) {
            AddExchangeErrorType error{};
            ASSERT_TRUE(user.Exchange().AddExchangeItem(AddPiece(), 10, false, error));
        }
    }

    static UIManagedPanel* Top() { return UIPanelStackManager::Instance().GetLastPanel(); }

    UserInfoManager& user = *Make<UserInfoManager>();
};

// Ten registrations are allowed and seven are taken, so three are free. The piece at 9 is locked
// and drops out, which leaves 8, 7, 6 and 5 for three places, and the 5 is left over. The order
// offered is checked too.
TEST_F(UIExchangePanelTest, TheCraftingSaleOfAllOffersTheUnlockedPiecesThatFitTheFreeRegistrations) {
    PutUp(7);
    const int64_t locked = AddPiece(9);
    user.Crafting().SetEquipmentLock(locked, true);
    const int64_t first = AddPiece(8);
    const int64_t second = AddPiece(7);
    const int64_t third = AddPiece(6);
    AddPiece(5);
    Open(1);

    Tap("craftingSaleAllBtn");
    const Ref<UICraftingItemExchangePopup> popup = UIManagedPanel::Get<UICraftingItemExchangePopup>();
    ASSERT_EQ(Top(), popup.Get());
    std::vector<int64_t> offered;
    for (const UserEquipmentInfo& piece : popup->EquipmentList()) {
        offered.push_back(piece.DBKey);
    }
    EXPECT_EQ(offered, (std::vector<int64_t>{first, second, third}));
}

// With no pieces at all there is nothing to sell; with ten listings and one spare piece only the
// limit stands in the way. Both cases share one state: the first adds nothing, so the second
// starts from an empty exchange and reaches exactly ten.
TEST_F(UIExchangePanelTest, TheCraftingSaleOfAllIsRefusedWithNothingToSellOrAFullExchange) {
    struct Case {
        int onSale;
        int spare;
        std::string notice;
    };
    for (const Case& c : {Case{0, 0, "No piece can be put up."}, Case{10, 1, "The exchange is full."}}) {
        SCOPED_TRACE(c.notice);
        PutUp(c.onSale);
        for (int i = 0; i < c.spare; ++i) {
            AddPiece();
        }
        const Ref<UIExchangePanel> panel = Open(1);
        Tap("craftingSaleAllBtn");
        EXPECT_TRUE(IsTextShown(c.notice));
        EXPECT_EQ(Top(), panel.Get());
    }
}

// Shown throws when nothing of that name is on screen, so EXPECT_THROW stands for hidden and
// EXPECT_NO_THROW for visible. On the sales tab the offer gives way to the mark of a held pass.
TEST_F(UIExchangePanelTest, TheTorchPassIsOfferedOnTheSalesTabUntilItIsHeld) {
    Open(0);
    EXPECT_NO_THROW(Shown("ReinforcebtnObj"));
    Tap("ReinforcebtnObj");
    const Ref<UIStoreConfirmPopup> store = UIManagedPanel::Get<UIStoreConfirmPopup>();
    ASSERT_EQ(Top(), store.Get());
    EXPECT_EQ(store->StoreId, GameVariables::TorchBuffId);
    PressBack();

    Open(1);
    EXPECT_THROW(Shown("ReinforcebtnObj"), std::exception);
    EXPECT_THROW(Shown("ClosebtnObj"), std::exception);

    user.Passes().SetTorchPass(true);
    const Ref<UIExchangePanel> panel = Open(0);
    EXPECT_THROW(Shown("ReinforcebtnObj"), std::exception);
    EXPECT_NO_THROW(Shown("ClosebtnObj"));
    // Called directly because the button is hidden by now; the handler has to refuse a held pass
    // by itself and open no store popup.
    panel->OnClickReinforce();
    EXPECT_TRUE(IsTextShown("You already hold the Torch Pass."));
    EXPECT_EQ(Top(), panel.Get());
}

TEST_F(UIExchangePanelTest, BuyingTheTorchPassShowsItsMarkInPlaceOfTheOffer) {
    PutRows(TableManager::StoreInfoTable(),
            {{.Id = GameVariables::TorchBuffId, .SellItemId = GameVariables::BlueGemItemId, .IsShow = true}});
    Open(0);
    Tap("ReinforcebtnObj");
    const Ref<UIStoreConfirmPopup> store = UIManagedPanel::Get<UIStoreConfirmPopup>();
    ASSERT_EQ(Top(), store.Get());
    // The pass is set by hand before the confirmation, so the checks below are about the panel
    // redrawing after its popup, not about how a purchase grants the pass.
    user.Passes().SetTorchPass(true);
    store->OnConfirmBtnClick();
    Step();

    EXPECT_THROW(Shown("ReinforcebtnObj"), std::exception);
    EXPECT_NO_THROW(Shown("ClosebtnObj"));
}

// One back press has to unwind two popups: the crafting sale and the confirm popup it was opened
// from. If the confirm popup stayed, it and not the panel would be on top.
TEST_F(UIExchangePanelTest, LeavingTheCraftingSaleOfOnePieceClosesItsPopupToo) {
    const int64_t piece = AddPiece();
    const Ref<UIExchangePanel> panel = Open(1);
    Tap("UIEquipmentSlot", &Shown("EquipmentListView"));
    ASSERT_EQ(Top(), UIManagedPanel::Get<UIExchangeConfirmPopup>().Get());
    EXPECT_THROW(Shown("highValueSaleGroup"), std::exception);

    Tap("craftingAutoBtn");
    const Ref<UICraftingItemExchangePopup> sale = UIManagedPanel::Get<UICraftingItemExchangePopup>();
    ASSERT_EQ(Top(), sale.Get());
    ASSERT_EQ(sale->EquipmentList().size(), 1);
    EXPECT_EQ(sale->EquipmentList()[0].DBKey, piece);
    PressBack();
    Step();
    EXPECT_EQ(Top(), panel.Get());
}

// Only the sword at 5 passes every check. The one at 4 is upgraded too little, the crown has grade
// 6, the sword at 6 is locked and the one at 7 is worn. The last three are all above 5, so their
// upgrade cannot be what keeps them out.
TEST_F(UIExchangePanelTest, OnlySpareHighPiecesOfLowGradeCanBePutUp) {
    const int64_t low = user.Equipment().AddEquipment(SWORD, 4, LogSourceType::item_use)->DBKey;
    const int64_t good = user.Equipment().AddEquipment(SWORD, 5, LogSourceType::item_use)->DBKey;
    user.Equipment().AddEquipment(CROWN, 6, LogSourceType::item_use);
    const int64_t locked = user.Equipment().AddEquipment(SWORD, 6, LogSourceType::item_use)->DBKey;
    user.Crafting().SetEquipmentLock(locked, true);
    const int64_t worn = user.Equipment().AddEquipment(SWORD, 7, LogSourceType::item_use)->DBKey;
    user.Equipment().EquipEquipment(worn);
    Open(1);

    Tap("RegiAllBtn");
    Tap("first");
    const auto& sales = user.Exchange().GetExchangeItemInfoList();
    ASSERT_EQ(sales.size(), 1);
    EXPECT_EQ(sales[0].EquipmentInfo.DBKey, good);
    EXPECT_TRUE(user.Equipment().HasEquipment(low));
}

TEST_F(UIExchangePanelTest, ASaleCanBeTakenBackBeforeItEnds) {
    const int64_t good = user.Equipment().AddEquipment(SWORD, 5, LogSourceType::item_use)->DBKey;
    AddExchangeErrorType error{};
    ASSERT_TRUE(user.Exchange().AddExchangeItem(good, 10, false, error));
    Open(0);
    EXPECT_EQ(WordsOf("CurRegiText"), "(1/10)");

    Tap("ConfirmBtn");
    Tap("first");
    EXPECT_TRUE(user.Exchange().GetExchangeItemInfoList().empty());
    EXPECT_TRUE(user.Equipment().HasEquipment(good));
}

// A save may hold more listings than the limit lets one put up.
TEST_F(UIExchangePanelTest, AHeapOfListingsIsCountedGrouped) {
    constexpr int HEAP = 1500;
    const int64_t good = AddPiece();
    for (int i = 0; i < HEAP; ++i) {
        // Pushed straight into the list, since putting pieces up stops at the limit. The entries
        // get their own keys from 1 to 1500, and the largest possible end time keeps them all
        // running, so none drops out of the count.
        user.Exchange().GetExchangeItemInfoList().push_back(
            {.ExchangeDBKey = i + 1,
             .EquipmentInfo = *user.Equipment().GetEquipment(good),
             .EndTime = std::numeric_limits<int64_t>::max()});
    }
    Open(0);
    EXPECT_THAT(WordsOf("CurRegiText"), testing::StartsWith("(1,500/"));
}

TEST_F(UIExchangePanelTest, CollectingAnEmptySettlementPaysNothing) {
    Open(2);
    Tap("ReceiveAllBtn");
    EXPECT_EQ(user.Items().GetItemCount(GameVariables::BlueGemItemId), 0);
}

// ExpectFollowsTheState gets a way to open the tab and a change to make, and the open panel must
// then show what a fresh opening would. The cases run against one state, so the last one starts
// with the piece that the case before it listed.
TEST_F(UIExchangePanelTest, EachTabFollowsThePiecesAndTheSalesMadeElsewhere) {
    struct Change {
        const char* what;
        UIExchangePanel::TabType tab;
        std::function<void()> make;
    };
    const std::vector<Change> changes = {
        {"a piece drops in the fight behind it", UIExchangePanel::TabType::REGISTER, [&] { AddPiece(); }},
        {"a piece is put up elsewhere", UIExchangePanel::TabType::REGISTER, [&] { PutUp(1); }},
        {"a piece is put up elsewhere", UIExchangePanel::TabType::SELL, [&] { PutUp(1); }},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        ExpectFollowsTheState([&]() -> UIManagedPanel& { return *Open(static_cast<int>(change.tab)); },
                              change.make);
    }
}

/// The piece shown for putting up is drawn from the state: a lock set or options crafted above it show at
/// once, as a fresh opening would.
TEST_F(UIExchangePanelTest, TheConfirmPopupFollowsItsPiece) {
    const int64_t piece = AddPiece();
    ExpectFollowsTheState(
        [&]() -> UIManagedPanel& {
            const Ref<UIExchangeConfirmPopup> popup = PushPanel<UIExchangeConfirmPopup>();
            popup->SetUI(piece, nullptr);
            return *popup;
        },
        [&] { user.Crafting().SetEquipmentLock(piece, true); });
}

/// The register tab's button looks at the lock without a word: only a tap says the network is gone, not
/// every drop of gold while the tab is open.
TEST_F(UIExchangePanelTest, ARedrawWithoutANetworkSaysNothing) {
    AddPiece();
    Open(static_cast<int>(UIExchangePanel::TabType::REGISTER));
    Device::Install<VirtualDevice>().isNetworkReachable = false;
    user.Items().AddItemCount(GameVariables::GoldItemId, 10, LogSourceType::item_use);
    Step();
    EXPECT_FALSE(IsTextShown(Localization::Dev(NO_NETWORK_TEXT)));
    // Without this second half the test would also pass if the notice never appeared at all.
    Tap("RegiAllBtn");
    EXPECT_TRUE(IsTextShown(Localization::Dev(NO_NETWORK_TEXT)));
}

/// A sale that ends while the sales tab is open leaves it within a second, for the settlement tab.
TEST_F(UIExchangePanelTest, ASaleThatEndsLeavesTheSalesTab) {
    PutUp(1);
    Open(static_cast<int>(UIExchangePanel::TabType::SELL));
    ASSERT_FALSE(IsTextShown(Localization::Dev(TextId{9669})));
    const int64_t end = user.Exchange().GetExchangeItemInfoList().front().EndTime;
    // The clock lands one second past the end, and the 1.5 seconds stepped afterwards leave room
    // for a refresh that comes once a second.
    TimeManager::SetServerTickByDateTime(
        GameExtensions::TickToDateTime(end + TimeSpan::FromSeconds(1).Ticks()));
    StepSeconds(1.5);
    EXPECT_TRUE(IsTextShown(Localization::Dev(TextId{9669})));
}

TEST_F(UIExchangePanelTest, CollectAllLooksOnWhileASaleWaitsWhateverTheRedDotOptions) {
    // The player has switched the dot of ended sales off; the gems wait all the same.
    user.Reddots().SetReddotOption(ReddotType::SELLED_ITEM, false);
    AddExchangeErrorType error{};
    ASSERT_TRUE(user.Exchange().AddExchangeItem(AddPiece(), 10, /*isInstant=*/true, error));
    Open(static_cast<int>(UIExchangePanel::TabType::SETTLEMENT));

    const UIButton* claimAll = Shown("ReceiveAllBtn").GetComponent<UIButton>();
    ASSERT_NE(claimAll, nullptr);
    EXPECT_TRUE(LooksOn(*claimAll));
}

/// Rows are reused as sales end: the question asked for one sale is answered for that sale, whatever row
/// shows it once an earlier sale has left the list.
TEST_F(UIExchangePanelTest, TakingBackASaleAfterAnEarlierOneEndedTakesBackTheSaleAskedFor) {
    PutUp(3);
    auto& sales = user.Exchange().GetExchangeItemInfoList();
    const int64_t firstEnd = sales[0].EndTime;
    // All three sales are moved to end 30 minutes later and the first is then set back, so exactly
    // one ends when the clock passes firstEnd.
    for (UserExchangeItemInfo& sale : sales) {
        sale.EndTime = firstEnd + TimeSpan::FromMinutes(30).Ticks();
    }
    sales[0].EndTime = firstEnd;
    const int64_t asked = sales[1].EquipmentInfo.DBKey;
    const int64_t other = sales[2].EquipmentInfo.DBKey;
    const Ref<UIExchangePanel> panel = Open(static_cast<int>(UIExchangePanel::TabType::SELL));
    const std::vector<UIExchangePanelSlot*> rows =
        panel->GetNode().GetComponentsInChildren<UIExchangePanelSlot>();
    ASSERT_GE(rows.size(), 3);
    // Asks about sales[1]. Once the first sale has left, row 1 has sales[2] to show, so an answer
    // that went by the row would take back other instead of asked.
    rows[1]->OnConfirmBtnClick();

    TimeManager::SetServerTickByDateTime(
        GameExtensions::TickToDateTime(firstEnd + TimeSpan::FromSeconds(1).Ticks()));
    StepSeconds(1.5);
    Tap("first");

    EXPECT_TRUE(user.Equipment().HasEquipment(asked));
    EXPECT_FALSE(user.Equipment().HasEquipment(other));
}

TEST_F(UIExchangePanelTest, TakingBackASaleThatEndedMeanwhileSaysItIsSold) {
    PutUp(2);
    // A reference into the live list, read again after the taps: it must still hold both sales,
    // the ended one and the one that runs 30 minutes longer.
    auto& sales = user.Exchange().GetExchangeItemInfoList();
    const int64_t askedEnd = sales[0].EndTime;
    sales[1].EndTime = askedEnd + TimeSpan::FromMinutes(30).Ticks();
    const int64_t asked = sales[0].EquipmentInfo.DBKey;
    Open(static_cast<int>(UIExchangePanel::TabType::SELL));
    Tap("ConfirmBtn");

    TimeManager::SetServerTickByDateTime(
        GameExtensions::TickToDateTime(askedEnd + TimeSpan::FromSeconds(1).Ticks()));
    StepSeconds(1.5);
    Tap("first");

    EXPECT_EQ(LastNotice(), Localization::Dev(TextId{9571}));
    EXPECT_FALSE(user.Equipment().HasEquipment(asked));
    ASSERT_EQ(sales.size(), 2);
    EXPECT_TRUE(user.Exchange().IsExchangeItemEnd(sales[0]));
    EXPECT_FALSE(user.Exchange().IsExchangeItemEnd(sales[1]));
}

}  // namespace
}  // namespace ember
