/*
 * Taps through the item exchange popup with frames stepped by hand, then checks which pieces the
 * player still holds and how much Gold is left. A test hands out pieces with Own, opens the popup
 * on their keys, and in most cases derives the Gold to grant from GoldValue, which can only be
 * read once the popup is open. That is why SetUI is often called a second time with the same keys
 * before the button is pressed. The press starts a countdown, and selling and paying are expected
 * only after it runs out.
 */
#include "engine/base/Errors.h"
#include "engine/widgets/Image.h"
#include "player/UserInfoManager.h"
#include "player/rules/crafting/CraftingRules.h"
#include "player/rules/equipment/EquipmentRules.h"
#include "player/rules/exchange/ExchangeRules.h"
#include "player/rules/items/ItemRules.h"
#include "screens/crafting/CraftingScreens.h"
#include "screens/crafting/UICraftingItemExchangePopup.h"
#include "tables/GameVariables.h"
#include "tables/ItemKinds.h"
#include "tables/TableManager.h"
#include "tables/rows/ItemRows.h"
#include "tests/support/SharedTables.h"
#include "tests/support/UITest.h"
#include "ui/panels/UIPanelStackManager.h"

namespace ember {
namespace {

constexpr int64_t GOLD = GameVariables::GoldItemId;
constexpr int64_t FIRST_KEY = 7001;
constexpr int SOCKETS = 3;
// Half a second longer than the countdown, so a wait with this limit outlasts it.
constexpr double PAST_COUNTDOWN_SECONDS = UICraftingItemExchangePopup::EXCHANGE_TIME + 0.5;

class UICraftingItemExchangePopupTest : public UITest {
protected:
    UICraftingItemExchangePopupTest() {
        UseShippedTables();
        for (const auto& [id, row] : TableManager::ItemInfoTable()) {
            // Takes the first equipment row of grade 2 or higher; every piece in these tests is
            // made from that one row.
            if (IsEquipmentItemType(row.Type) && row.Grade >= 2) {
                itemId = id;
                break;
            }
        }
    }

    int64_t Own(bool locked = false) {
        // The counter gives each piece its own key: the first call returns 7001, the second 7002.
        // The pieces otherwise differ only in their lock, so they are worth the same.
        UserEquipmentInfo piece(FIRST_KEY + nextKey++, itemId, 0, SOCKETS);
        piece.IsLocked = locked;
        player->Equipment().AddEquipment(piece, LogSourceType::item_use);
        return piece.DBKey;
    }

    UICraftingItemExchangePopup& Open(const std::vector<int64_t>& keys) {
        CraftingScreens::OpenCraftingItemExchangePopup(keys, nullptr);
        return *UIManagedPanel::Get<UICraftingItemExchangePopup>();
    }

    /// `Shown` finds only the nodes in view.
    static bool InView(std::string_view name) {
        // A failed lookup is the answer "not in view" here. Only InvalidOperationError is read
        // that way; any other exception still fails the test.
        try {
            Shown(name);
            return true;
        } catch (const InvalidOperationError&) {
            return false;
        }
    }

    bool Owns(int64_t dbKey) const { return player->Equipment().HasEquipment(dbKey); }
    Decimal Gold() const { return player->Items().GetItemCount(GOLD); }

    Ref<UserInfoManager> player = Make<UserInfoManager>();
    int64_t itemId = 0;
    int nextKey = 0;
};

TEST_F(UICraftingItemExchangePopupTest, AfterTheCountdownTheGoldIsPaidAndTheFreePiecesAreSold) {
    const int64_t free = Own();
    const int64_t locked = Own(/*locked=*/true);
    UICraftingItemExchangePopup& popup = Open({free, locked});
    const Decimal value = popup.GoldValue();
    // The offer is priced with both pieces in it. With a value of 200 the player gets 201, pays
    // 100 for the free piece and keeps 101, which is the value / 2 + 1 checked below.
    player->Items().SetItem(GOLD, value + Decimal(1));
    popup.SetUI({free, locked});

    Tap("craftAutoBtn");
    ASSERT_TRUE(popup.IsCountingDown());
    ASSERT_TRUE(StepUntil([&] { return !popup.IsCountingDown(); }, PAST_COUNTDOWN_SECONDS));

    // The two pieces are alike, and only the one put on sale is paid for.
    EXPECT_EQ(Gold(), value / Decimal(2) + Decimal(1));
    EXPECT_FALSE(Owns(free));
    EXPECT_TRUE(Owns(locked));
    EXPECT_EQ(player->Exchange().GetRegisteredExchangeItemCount(), 0) << "sold at once, not left waiting";
    EXPECT_TRUE(IsTextShown("The pieces are on sale."));
}

// The countdown is timed, not counted in frames: a slow device waits no longer than a fast one.
TEST_F(UICraftingItemExchangePopupTest, TheCountdownLastsItsLengthWhateverTheFrameRate) {
    constexpr double MARGIN_SECONDS = 0.1;
    for (const double frameSeconds : {1.0 / 60, 1.0 / 30, 1.0 / 20}) {
        SCOPED_TRACE(frameSeconds);
        // The piece of the previous pass has been sold by now, so each frame rate needs a new one.
        const int64_t piece = Own();
        UICraftingItemExchangePopup& popup = Open({piece});
        player->Items().SetItem(GOLD, popup.GoldValue());
        popup.SetUI({piece});
        Tap("craftAutoBtn");
        // Steps whole frames, so it can run past the requested time by up to about one frame. At
        // 20 frames a second that is 0.05 seconds, less than the 0.1 second margin, so the first
        // call below still ends inside the countdown.
        const auto stepFor = [&](double seconds) {
            for (double gone = 0; gone < seconds; gone += frameSeconds) {
                StepFrameOf(frameSeconds);
            }
        };

        stepFor(UICraftingItemExchangePopup::EXCHANGE_TIME - MARGIN_SECONDS);
        ASSERT_TRUE(popup.IsCountingDown());
        const Image* bar = Shown("imageCancelBar").GetComponent<Image>();
        ASSERT_TRUE(bar);
        // The bar fills as time passes. For a countdown of 5 seconds, say, it would stand at 1 -
        // 0.1 / 5 = 0.98; the tolerance takes up the part of a frame that stepFor may overshoot.
        EXPECT_NEAR(bar->FillAmount(), 1 - MARGIN_SECONDS / UICraftingItemExchangePopup::EXCHANGE_TIME, 0.02);

        // Twice the margin carries the clock from just before the end to just after it.
        stepFor(2 * MARGIN_SECONDS);
        EXPECT_FALSE(Owns(piece)) << "sold once the countdown ended";
    }
}

TEST_F(UICraftingItemExchangePopupTest, WithTheExchangeFullNothingIsSoldAndNothingPaid) {
    ExchangeRules& exchange = player->Exchange();
    // Fills every slot with waiting listings, a new piece for each. The assertion inside also ends
    // the test if a listing is refused, since the count would then stop rising and the loop would
    // not finish.
    while (exchange.GetRegisteredExchangeItemCount() < exchange.GetMaxExchangeRegisterCount()) {
        AddExchangeErrorType error{};
        ASSERT_TRUE(exchange.AddExchangeItem(Own(), Decimal(1), /*isInstant=*/false, error));
    }
    const int64_t piece = Own();
    UICraftingItemExchangePopup& popup = Open({piece});
    // With a price of zero, unchanged Gold would prove nothing about whether the player was
    // charged.
    ASSERT_GT(popup.GoldValue(), Decimal());
    player->Items().SetItem(GOLD, popup.GoldValue());
    popup.SetUI({piece});

    Tap("craftAutoBtn");
    ASSERT_TRUE(StepUntil([&] { return !popup.IsCountingDown(); }, PAST_COUNTDOWN_SECONDS));

    EXPECT_TRUE(Owns(piece));
    EXPECT_EQ(Gold(), popup.GoldValue());
    EXPECT_TRUE(IsTextShown("No piece was put up."));
}

TEST_F(UICraftingItemExchangePopupTest, TooLittleGoldOrACancelSellsNothingAndPaysNothing) {
    const int64_t piece = Own();
    UICraftingItemExchangePopup& popup = Open({piece});
    ASSERT_GT(popup.GoldValue(), Decimal());
    // One Gold short of the price, the closest amount that must still be refused. Further down
    // exactly the price is granted, and that must be enough.
    player->Items().SetItem(GOLD, popup.GoldValue() - Decimal(1));
    popup.SetUI({piece});

    Tap("craftAutoBtn");
    EXPECT_FALSE(popup.IsCountingDown());
    EXPECT_TRUE(IsTextShown("Not enough Gold.")) << "the press says why it starts nothing";

    player->Items().SetItem(GOLD, popup.GoldValue());
    popup.SetUI({piece});
    Tap("craftAutoBtn");
    ASSERT_TRUE(popup.IsCountingDown());
    // The two areas swap while the countdown runs, and the cancel has to swap them back.
    EXPECT_FALSE(InView("exchangeRect"));
    EXPECT_TRUE(InView("addExchangeRect"));
    Tap("exchangeCancelBtn");
    // The condition is never true, so this steps through the whole time. A countdown that survived
    // the cancel would sell the piece within it.
    StepUntil([] { return false; }, PAST_COUNTDOWN_SECONDS);
    EXPECT_TRUE(InView("exchangeRect"));
    EXPECT_FALSE(InView("addExchangeRect"));

    EXPECT_FALSE(popup.IsCountingDown());
    EXPECT_TRUE(Owns(piece));
    EXPECT_EQ(Gold(), popup.GoldValue());
}

TEST_F(UICraftingItemExchangePopupTest, LeavingDuringTheCountdownSellsNothingAndPaysNothing) {
    const int64_t piece = Own();
    UICraftingItemExchangePopup& popup = Open({piece});
    player->Items().SetItem(GOLD, popup.GoldValue());
    popup.SetUI({piece});

    Tap("craftAutoBtn");
    ASSERT_TRUE(popup.IsCountingDown());
    PressBack();
    // Waits out the full countdown after the popup is closed, so a sale that was still pending
    // would show up in the checks.
    StepUntil([] { return false; }, PAST_COUNTDOWN_SECONDS);

    EXPECT_TRUE(Owns(piece));
    EXPECT_EQ(Gold(), popup.GoldValue());
    EXPECT_TRUE(UIPanelStackManager::Instance().IsEmpty());
}

TEST_F(UICraftingItemExchangePopupTest, AnEmptyOfferPaysNothingAndSaysNoPieceWasPut) {
    player->Items().SetItem(GOLD, 100);
    UICraftingItemExchangePopup& popup = Open({});

    Tap("craftAutoBtn");
    ASSERT_TRUE(StepUntil([&] { return !popup.IsCountingDown(); }, PAST_COUNTDOWN_SECONDS));

    EXPECT_EQ(Gold(), 100);
    EXPECT_TRUE(IsTextShown("No piece was put up."));
}

TEST_F(UICraftingItemExchangePopupTest, TheOfferFollowsThePiecesThatAreStillHeld) {
    const int64_t kept = Own();
    const int64_t removed = Own();
    // The popup is given both keys, and the second callback then takes one piece away. No SetUI
    // call follows from the test, so the popup has to drop the missing piece from its offer by
    // itself.
    ExpectFollowsTheState([&]() -> UIManagedPanel& { return Open({kept, removed}); },
                          [&] { player->Equipment().RemoveEquipment(removed, LogSourceType::equipment); });
}

TEST_F(UICraftingItemExchangePopupTest, GoldThatDropsWhileItIsOpenPaysForTheCrafting) {
    const int64_t piece = Own();
    UICraftingItemExchangePopup& popup = Open({piece});
    ASSERT_GT(popup.GoldValue(), Decimal());
    // No Gold has been granted yet, so this press must start nothing. It makes sure that the later
    // countdown comes from the added Gold.
    Tap("craftAutoBtn");
    ASSERT_FALSE(popup.IsCountingDown());

    player->Items().AddItemCount(GOLD, popup.GoldValue(), LogSourceType::item_use);
    // One step stands in place of SetUI: the open popup must notice the new balance on its own.
    Step();
    Tap("craftAutoBtn");

    EXPECT_TRUE(popup.IsCountingDown());
}

}  // namespace
}  // namespace ember
