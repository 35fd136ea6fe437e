/*
 * Exercises pricing, listing, cancelling and payout on the exchange, with one weapon whose sell
 * price is fixed at 1000 so that prices can be worked out by hand. List creates a piece, puts it
 * up and returns the listing's key, which the payout and cancel calls take. A listing stays in
 * `records.exchangeItemList` from AddExchangeItem until it is cancelled or its proceeds are
 * claimed, and its EndTime decides whether it is still open. DrawAlways fixes the random draw in
 * tests that compare waiting times or need a listing to stay open.
 */
#include "player/rules/crafting/CraftingRules.h"
#include "player/rules/exchange/ExchangeRules.h"
#include "player/rules/stats/TotalStatRules.h"
#include "tables/rows/ItemRows.h"
#include "tests/player/rules/equipment/EquipmentTest.h"

namespace ember {
namespace {

constexpr int64_t BLUE_GEM = GameVariables::BlueGemItemId;

class ExchangeRulesTest : public EquipmentTest {
protected:
    ExchangeRulesTest() {
        EditRow(TableManager::ItemInfoTable(), WEAPON_1, [](ItemInfoData& row) { row.SellPrice = 1000; });
    }

    /// Lists a new piece, and gives the listing's key.
    int64_t List(Decimal price, bool isInstant = true, int upgrade = 5) {
        const int64_t dbKey = AddPiece(WEAPON_1, upgrade);
        EXPECT_TRUE(exchange.AddExchangeItem(dbKey, price, isInstant, error));
        // A new listing is appended, so the last entry is the one just added.
        return records.exchangeItemList.back().ExchangeDBKey;
    }

    ExchangeRules& exchange = state.Exchange();
    AddExchangeErrorType error{};
};

TEST_F(ExchangeRulesTest, ThePriceGrowsBy305PercentForEachLevelAboveFive) {
    EXPECT_EQ(exchange.GetExchangeBasePrice(WEAPON_1, 4), 0);
    EXPECT_EQ(exchange.GetExchangeBasePrice(WEAPON_1, 5), 1000);
    // Each level above five multiplies by 3.05: 1000 * 3.05 * 3.05 = 9302.5, rounded to 9303. The
    // top price is six such steps, 1000 * 3.05^6 = 805005.8, rounded to 805006. Below level five
    // there is no price at all.
    EXPECT_EQ(exchange.GetExchangeBasePrice(WEAPON_1, 7), 9303);
    EXPECT_EQ(exchange.GetExchangeBasePrice(WEAPON_1, GameVariables::MaxEquipmentUpgrade), 805006);
    EXPECT_EQ(exchange.GetExchangeBasePrice(777, 7), 0);
}

TEST_F(ExchangeRulesTest, AnUpgradeSavedPastTheTopIsPricedAsTheTop) {
    const Decimal top = exchange.GetExchangeBasePrice(WEAPON_1, GameVariables::MaxEquipmentUpgrade);
    // INT_MAX is included because a power taken over that many levels would overflow; the level
    // has to be capped before the price is worked out.
    for (const int upgrade : {GameVariables::MaxEquipmentUpgrade + 1, 1000, INT_MAX}) {
        EXPECT_EQ(exchange.GetExchangeBasePrice(WEAPON_1, upgrade), top) << upgrade;
    }

    const int64_t atTop = AddPiece(WEAPON_1, GameVariables::MaxEquipmentUpgrade);
    const int64_t pastTop = AddPiece(WEAPON_1, 1000);
    // Disassembly applies the same cap, so a damaged save gains nothing there either.
    EXPECT_EQ(state.Crafting().GetDisassembleEquipmentReward(pastTop),
              state.Crafting().GetDisassembleEquipmentReward(atTop));
}

TEST_F(ExchangeRulesTest, OptionsAddTheirPercentToThePrice) {
    PutRows(TableManager::CraftingStatInfoTable(),
            {{.Id = 9001, .ModSellPrice = 10}, {.Id = 9002, .ModSellPrice = 15}});
    const int64_t dbKey = AddPiece(WEAPON_1, 5);
    // The 0 is an empty socket and adds nothing. The other two percents are summed before they are
    // applied: 1000 * (1 + 0.10 + 0.15) = 1250.
    Piece(dbKey).CraftingStatIdList = {9001, 9002, 0};

    EXPECT_EQ(exchange.GetUserEquipmentExchangePrice(dbKey), 1250);
    EXPECT_EQ(exchange.GetUserEquipmentExchangePrice(dbKey + 1), 0);
}

TEST_F(ExchangeRulesTest, SavedSocketsPastTheMostAPieceOpensAddNothingToThePrice) {
    PutRows(TableManager::CraftingStatInfoTable(), {{.Id = 9001, .ModSellPrice = 10}});
    const int64_t dbKey = AddPiece(WEAPON_1, 5);
    // Two entries more than a piece can open. 1600 is 1000 plus six times 10 percent, so the two
    // extra ones are not counted.
    Piece(dbKey).CraftingStatIdList.assign(GameVariables::MaxEquipmentSocketCount + 2, 9001);

    EXPECT_EQ(exchange.GetUserEquipmentExchangePrice(dbKey), 1600);
}

TEST_F(ExchangeRulesTest, AListedPieceLeavesTheInventoryButKeepsItsSockets) {
    const int64_t dbKey = AddPiece(WEAPON_1, 5);
    // Two open but empty sockets. Their count must still be found after listing, when the piece is
    // no longer in the inventory.
    Piece(dbKey).CraftingStatIdList = {0, 0};
    state.Equipment().EquipEquipment(dbKey);

    EXPECT_FALSE(exchange.AddExchangeItem(dbKey, 100, false, error));
    EXPECT_EQ(error, AddExchangeErrorType::IS_EQUIPPED);
    state.Equipment().UnequipEquipment(dbKey);

    ExpectChangesMarked([&] { EXPECT_TRUE(exchange.AddExchangeItem(dbKey, 100, false, error)); });
    EXPECT_FALSE(state.Equipment().HasEquipment(dbKey));
    EXPECT_EQ(state.Crafting().GetEquipmentSocketCount(dbKey), 2);
    EXPECT_EQ(exchange.GetRegisteredExchangeItemCount(), 1);

    const UserExchangeItemInfo& listing = records.exchangeItemList.back();
    // 600,000,000 ticks make a minute, so the wait is at most an hour.
    EXPECT_LE(listing.EndTime - listing.RegistTime, 600'000'000LL * 60);
}

TEST_F(ExchangeRulesTest, ASavedUpgradePastTheTopWaitsNoLongerThanTheTopOne) {
    // With the draw fixed, waits differ by upgrade alone and can be compared exactly.
    DrawAlways(0.5);
    const auto waitOf = [&](int upgrade) {
        List(100, false, upgrade);
        const UserExchangeItemInfo& listing = records.exchangeItemList.back();
        return listing.EndTime - listing.RegistTime;
    };
    const int64_t top = waitOf(GameVariables::MaxEquipmentUpgrade);
    EXPECT_GT(top, waitOf(GameVariables::MaxEquipmentUpgrade - 1));
    EXPECT_EQ(waitOf(INT_MAX), top);
}

TEST_F(ExchangeRulesTest, AnOpenListingIsNotPaidAndACancelledOneComesBackWhole) {
    DrawAlways(0.5);
    const int64_t key = List(100, false);
    // A copy, not a reference: cancelling removes the listing that holds the original.
    const UserEquipmentInfo listed = records.exchangeItemList.back().EquipmentInfo;
    Decimal proceeds;

    ExpectNoChange([&] { EXPECT_FALSE(exchange.ReceiveExchangeReward(key, proceeds)); });
    exchange.CancelExchangeItem(key);

    EXPECT_TRUE(records.exchangeItemList.empty());
    const UserEquipmentInfo& back = Piece(listed.DBKey);
    EXPECT_EQ(back.Upgrade, listed.Upgrade);
    EXPECT_EQ(back.CraftingStatIdList, listed.CraftingStatIdList);
}

TEST_F(ExchangeRulesTest, TheEleventhOpenListingIsRefusedUntilOneIsSold) {
    DrawAlways(0.5);
    for (int listing = 0; listing < 10; ++listing) {
        List(1, false, 0);
    }
    const int64_t dbKey = AddPiece(WEAPON_1);

    ExpectNoChange([&] { EXPECT_FALSE(exchange.AddExchangeItem(dbKey, 1, false, error)); });
    EXPECT_EQ(error, AddExchangeErrorType::MAX_REGISTER_COUNT);

    // An end time of 0 lies in the past, so the first listing counts as sold. It is still in the
    // list unclaimed, which shows that the limit of ten applies to open listings and not to stored
    // ones.
    records.exchangeItemList.front().EndTime = 0;
    EXPECT_TRUE(exchange.AddExchangeItem(dbKey, 1, false, error));
}

TEST_F(ExchangeRulesTest, ASoldListingPaysItsPriceInBlueGemsOnce) {
    const int64_t key = List(1001);
    Decimal proceeds;

    ExpectChangesMarked([&] { EXPECT_TRUE(exchange.ReceiveExchangeReward(key, proceeds)); });
    EXPECT_EQ(proceeds, 1001);
    EXPECT_EQ(CountOf(BLUE_GEM), 1001);
    EXPECT_TRUE(records.exchangeItemList.empty());
    // The first claim removed the listing, so its key no longer pays.
    EXPECT_FALSE(exchange.ReceiveExchangeReward(key, proceeds));
}

TEST_F(ExchangeRulesTest, LargeProceedsAreNotCutTo32Bits) {
    // Above 2^32; cut to 32 bits it would pay 705,032,704.
    const Decimal price = 5'000'000'000_m;
    const int64_t key = List(price);
    Decimal proceeds;

    EXPECT_TRUE(exchange.ReceiveExchangeReward(key, proceeds));
    EXPECT_EQ(proceeds, price);
    EXPECT_EQ(CountOf(BLUE_GEM), price);
}

}  // namespace
}  // namespace ember
