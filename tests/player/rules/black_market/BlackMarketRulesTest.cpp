/*
 * Checks the daily market: the draw of its slots, the price of a slot in a given currency,
 * purchases and redraws. The fixture swaps the market table for twelve equal rows, so the ware and
 * its prices are known whichever nine are drawn, and a test can pick a slot by position. Tests
 * then change a discount, the purse or the server time, and check both the answer and whether the
 * saved records changed.
 */
#include "core/save/SecuredPrefs.h"
#include "core/time/TimeManager.h"
#include "player/rules/black_market/BlackMarketRules.h"
#include "tables/GameVariables.h"
#include "tables/rows/StoreRows.h"
#include "tables/shared/GameStatusRows.h"
#include "tests/support/PlayerTest.h"

namespace ember {
namespace {

using enum BuyBlackMarketItemErrorType;

constexpr int64_t AMETHYST = GameVariables::AmethystId;
constexpr int64_t GEM = GameVariables::GemItemId;
constexpr int64_t DARK_STONE = GameVariables::ResetBlackMarketItemId;
constexpr int64_t WARE = 8801;

class BlackMarketRulesTest : public PlayerTest {
protected:
    BlackMarketRulesTest() {
        ReplaceRows(TableManager::BlackMarketInfoTable(), {});
        // Twelve rows for nine slots leave three that are not offered, which a test below needs.
        // No discount range is set, so new slots start at 0 percent.
        for (int64_t id = 1; id <= 12; ++id) {
            PutRows(TableManager::BlackMarketInfoTable(), {{.Id = id,
                                                            .ResName = "ware",
                                                            .ItemId = WARE,
                                                            .Count = 3,
                                                            .CostFreeGem = 1000,
                                                            .CostRedgem = 99,
                                                            .Chance = 10}});
        }
        Give(WARE, 0);
        market.InitBlackMarket();
        services.Forget();
    }

    int64_t SlotId(int position) const { return records.blackMarketData.ItemList[position].Id; }

    void SetDiscount(int position, Decimal percent) {
        records.blackMarketData.ItemList[position].DiscountPercent = percent;
    }

    BlackMarketRules& market = state.BlackMarket();
    BuyBlackMarketItemErrorType error{};
};

TEST_F(BlackMarketRulesTest, ANewPlayerGetsOneDrawOfNineDistinctSlots) {
    const UserBlackMarketData& data = records.blackMarketData;
    EXPECT_EQ(data.BlackMarketResetCount, 1);
    EXPECT_EQ(data.OpenedSocketCount, 8);
    ASSERT_EQ(data.ItemList.size(), 9u);
    std::set<int64_t> ids;
    for (const auto& slot : data.ItemList) {
        ids.insert(slot.Id);
        EXPECT_EQ(slot.DiscountPercent, 0);
    }
    EXPECT_EQ(ids.size(), 9u);

    ExpectNoChange([&] { market.InitBlackMarket(); });
}

TEST_F(BlackMarketRulesTest, APriceTakesTheSlotsDiscountAndDropsTheFraction) {
    SetDiscount(0, 15);
    // 1000 less 15 percent is 850, and 99 less 5 percent is 94.05, which is cut to 94.
    EXPECT_EQ(market.GetBlackMarketCostValue(SlotId(0), AMETHYST), 850);
    SetDiscount(0, 5);
    EXPECT_EQ(market.GetBlackMarketCostValue(SlotId(0), GEM), 94);
    // A discount of 100 percent and a currency the market does not take both give the largest
    // value, which puts the slot out of reach. The id 0, which names no slot, gives 0 instead, so
    // that answer must not be taken for a price.
    SetDiscount(0, 100);
    EXPECT_EQ(market.GetBlackMarketCostValue(SlotId(0), AMETHYST), Decimal::MaxValue());
    EXPECT_EQ(market.GetBlackMarketCostValue(SlotId(1), GameVariables::TopazId), Decimal::MaxValue());
    EXPECT_EQ(market.GetBlackMarketCostValue(0, AMETHYST), 0);
}

TEST_F(BlackMarketRulesTest, ASavedDiscountThatNoDrawGivesPutsTheSlotOutOfReach) {
    // These discounts are not clamped: each puts the slot out of reach, even -50, which would
    // otherwise raise the price to 1500. 90 is still accepted.
    for (const int percent : {95, 99, -50}) {
        SetDiscount(0, percent);
        EXPECT_EQ(market.GetBlackMarketCostValue(SlotId(0), AMETHYST), Decimal::MaxValue()) << percent;
        EXPECT_FALSE(market.CanBuyBlackMarketItem(SlotId(0), AMETHYST, error)) << percent;
    }
    SetDiscount(0, 90);
    EXPECT_EQ(market.GetBlackMarketCostValue(SlotId(0), AMETHYST), 100);
}

TEST_F(BlackMarketRulesTest, AGemSaleReplacesTheSlotsDiscount) {
    Edit(shared.gameVariableData, [](auto& variables) { variables.blackMarketGedGemDiscountRate = 0.7f; });
    SetDiscount(0, 5);
    // 99 * 0.7 is 69.3, cut to 69. Taking the 5 percent off as well would give 65, so the sale
    // stands in place of the slot's discount. Amethyst still gets that discount.
    EXPECT_EQ(market.GetBlackMarketCostValue(SlotId(0), GEM), 69);
    EXPECT_EQ(market.GetBlackMarketCostValue(SlotId(0), AMETHYST), 950);
}

TEST_F(BlackMarketRulesTest, APurchasePaysOutOnceAndSellsTheSlot) {
    Give(AMETHYST, 1000);
    const int64_t id = SlotId(0);
    ExpectChangesMarked([&] { EXPECT_TRUE(market.BuyBlackMarketItem(id, AMETHYST, 1000, error)); });
    EXPECT_EQ(CountOf(WARE), 3);
    EXPECT_EQ(CountOf(AMETHYST), 0);
    EXPECT_TRUE(market.IsSoldOutBlackMarketItem(id));

    // The price is given again, so that the second refusal comes from the slot being sold and not
    // from an empty purse.
    Give(AMETHYST, 1000);
    ExpectNoChange([&] { EXPECT_FALSE(market.BuyBlackMarketItem(id, AMETHYST, 1000, error)); });
    EXPECT_EQ(error, SOLD_OUT);
}

TEST_F(BlackMarketRulesTest, PurchasesAreRefusedForClosedSlotsAndShortPurses) {
    Give(AMETHYST, 999);
    const auto refusalOf = [&](int64_t id) {
        ExpectNoChange([&] { EXPECT_FALSE(market.BuyBlackMarketItem(id, AMETHYST, 1000, error)); });
        return error;
    };
    EXPECT_EQ(refusalOf(SlotId(0)), NOT_ENOUGH_COST);
    // Eight slots are open, so the ninth is drawn but closed. The id 99 has no row in the table.
    EXPECT_EQ(refusalOf(SlotId(8)), NOT_OPENED_SLOT);
    EXPECT_EQ(refusalOf(99), TABLE_ERROR);

    Give(AMETHYST, 1000);
    // The price passed in, 5000, differs from the 1000 that the slot costs. The refusal alone is
    // checked here, not its reason.
    ExpectNoChange([&] { EXPECT_FALSE(market.BuyBlackMarketItem(SlotId(0), AMETHYST, 5000, error)); });

    std::set<int64_t> offered;
    for (const auto& slot : records.blackMarketData.ItemList) {
        offered.insert(slot.Id);
    }
    for (int64_t id = 1; id <= 12; ++id) {
        // A row that exists but was not drawn is refused as not open, unlike an id without a row.
        if (!offered.contains(id)) {
            EXPECT_EQ(refusalOf(id), NOT_OPENED_SLOT);
            break;
        }
    }

    // Stays the last step: once the clock has moved on a day the offers are expired, which could
    // change the refusals above.
    TimeManager::SetServerTickByDateTime(services.ServerTimeKstNow().AddDays(1));
    EXPECT_EQ(refusalOf(SlotId(0)), EXPIRED) << "the day's offers end at midnight";
}

TEST_F(BlackMarketRulesTest, TheFirstRedrawOfANewDayIsFree) {
    ResetBlackMarketErrorType resetError{};
    EXPECT_FALSE(market.IsExpiredBlackMarketTime());
    ExpectNoChange([&] { EXPECT_FALSE(market.ResetBlackMarket(resetError)); });
    EXPECT_EQ(resetError, ResetBlackMarketErrorType::NOT_ENOUGH_COST);

    Give(DARK_STONE, 75000);
    EXPECT_TRUE(market.CanResetBlackMarket(resetError));

    Give(DARK_STONE, 0);
    // On the new day the redraw goes through without dark stones. It also ends the expired state,
    // in which a redraw is free.
    TimeManager::SetServerTickByDateTime(services.ServerTimeKstNow().AddDays(1));
    EXPECT_TRUE(market.IsExpiredBlackMarketTime());
    ExpectChangesMarked([&] { EXPECT_TRUE(market.ResetBlackMarket(resetError)); });
    EXPECT_EQ(market.GetBlackMarketResetCount(), 2);
    EXPECT_FALSE(market.IsExpiredBlackMarketTime());
}

TEST_F(BlackMarketRulesTest, TooFewRowsKeepTheMarketThatStands) {
    const auto before = records.blackMarketData.ItemList;
    for (int64_t id = 1; id <= 12; ++id) {
        // No row suits the player now, so nine slots cannot be filled. The standing list has to be
        // kept, not emptied or cut short.
        EditRow(TableManager::BlackMarketInfoTable(), id, [](auto& row) { row.MinLevel = 500; });
    }
    ExpectNoChange([&] { market.RefreshBlackMarket(); });
    EXPECT_EQ(records.blackMarketData.ItemList.size(), before.size());
}

TEST_F(BlackMarketRulesTest, DiscountsAreMultiplesOfFiveWithinTheRange) {
    for (int64_t id = 1; id <= 12; ++id) {
        EditRow(TableManager::BlackMarketInfoTable(), id, [](auto& row) {
            row.MinDiscountPercent = 10;
            row.MaxDiscountPercent = 30;
        });
    }
    for (int draw = 0; draw < 20; ++draw) {
        market.RefreshBlackMarket();
        for (const auto& slot : records.blackMarketData.ItemList) {
            EXPECT_EQ(slot.DiscountPercent.ToInt() % 5, 0);
            EXPECT_LE(slot.DiscountPercent, 50);
        }
    }
}

TEST_F(BlackMarketRulesTest, TheChosenCurrencyIsKeptOnTheDevice) {
    SecuredPrefs::Init();
    EXPECT_EQ(BlackMarketRules::GetBlackMarketCostId(), 0);
    BlackMarketRules::SetBlackMarketCostId(GameVariables::BlueGemItemId);
    // The blue gem and then gold read back as amethyst, while the gem keeps its own id. Before a
    // choice is saved the answer is 0.
    EXPECT_EQ(BlackMarketRules::GetBlackMarketCostId(), AMETHYST);
    BlackMarketRules::SetBlackMarketCostId(GameVariables::GoldItemId);
    EXPECT_EQ(BlackMarketRules::GetBlackMarketCostId(), AMETHYST);
    BlackMarketRules::SetBlackMarketCostId(GEM);
    EXPECT_EQ(BlackMarketRules::GetBlackMarketCostId(), GEM);
}

TEST_F(BlackMarketRulesTest, ASnapshotHandsOverWithoutTakingThePrice) {
    Give(AMETHYST, 1000);
    const int64_t id = SlotId(0);
    auto snapshot = Snapshot();
    // On a snapshot the ware arrives and the slot is sold, but the 1000 amethyst stay.
    EXPECT_TRUE(snapshot->BlackMarket().BuyBlackMarketItem(id, AMETHYST, 1000, error));
    EXPECT_EQ(snapshot->Items().GetItemCount(AMETHYST), 1000);
    EXPECT_EQ(snapshot->Items().GetItemCount(WARE), 3);
    EXPECT_TRUE(snapshot->BlackMarket().IsSoldOutBlackMarketItem(id));
}

}  // namespace
}  // namespace ember
