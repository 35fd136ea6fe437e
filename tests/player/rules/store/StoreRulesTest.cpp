/*
 * Checks which products StoreRules offers, how it counts purchases and how long the monthly pass
 * lasts. Offer puts a visible product on one store page and replaces the row when the id is used
 * again, so a test can change the terms while the purchase count stays. Purchase counts live in
 * the player's records and outlast the table rows. Time comes from a clock that stands still until
 * a test advances it, which lets the tests check limits to the exact tick.
 */
#include <limits>

#include "core/time/Calendar.h"
#include "engine/base/Clock.h"
#include "player/rules/store/StoreRules.h"
#include "tables/GameVariables.h"
#include "tables/rows/StoreRows.h"
#include "tests/support/PlayerTest.h"
#include "tests/support/Tables.h"

namespace ember {
namespace {

using enum LimitItemType;

constexpr int64_t PRODUCT = 900001;
constexpr int64_t EARLIER = 900002;
constexpr StoreItemType PAGE = StoreItemType::GEM;

class StoreRulesTest : public PlayerTest {
protected:
    static void Offer(StoreInfoData row, int64_t id = PRODUCT) {
        row.Id = id;
        row.StoreType = PAGE;
        row.IsShow = true;
        PutRows(TableManager::StoreInfoTable(), {row});
    }

    StoreRules& store = state.Store();
    const int64_t now = services.ServerTimeTick();
};

TEST_F(StoreRulesTest, APeriodRefillsOnlyItsOwnProducts) {
    // This id gets purchases but no row from Offer, so the reset meets a count without a product
    // and must leave it alone.
    constexpr int64_t RETIRED = 900003;
    Offer({.LimitItemType = DAY});
    Offer({.LimitItemType = WEEK}, EARLIER);
    for (const int64_t id : {PRODUCT, EARLIER, RETIRED}) {
        // The two purchases add up to 3, and the second does not overwrite the first.
        store.BuyStoreItem(id, 1);
        store.BuyStoreItem(id, 2);
    }

    ExpectChangesMarked([&] { store.ResetBuyStoreItemCount(DAY); });
    EXPECT_EQ(store.GetBuyStoreItemCount(PRODUCT), 0);
    EXPECT_EQ(store.GetBuyStoreItemCount(EARLIER), 3);
    EXPECT_EQ(store.GetBuyStoreItemCount(RETIRED), 3);
}

TEST_F(StoreRulesTest, AProductIsOfferedWithinItsTimeAndUntilItIsBoughtOutForGood) {
    // The moment at which daily counts refill. The two sold-out daily cases below end just before
    // and just after it.
    const int64_t midnight = Common::GetEndOfPeriod(DateTime(now), DayOffsetType::DAY).Ticks();
    const struct {
        StoreInfoData row;
        bool isValid;
    } cases[] = {
        {{}, true},
        {{.StartTime = now, .EndTime = now}, true},
        {{.StartTime = now + 1}, false},
        {{.EndTime = now - 1}, false},
        {{.LimitItemType = ACCOUNT, .LimitItemCount = 2}, true},
        {{.LimitItemType = ACCOUNT, .LimitItemCount = 1}, false},
        {{.LimitItemType = DAY, .LimitItemCount = 1, .EndTime = midnight - TimeSpan::TICKS_PER_SECOND},
         false},
        {{.LimitItemType = DAY, .LimitItemCount = 1, .EndTime = midnight + 2 * TimeSpan::TICKS_PER_SECOND},
         true},
        {{.ActivateId = EARLIER}, false},
    };

    store.SetStoreItemCount(PRODUCT, 1);
    int index = 0;
    for (const auto& [row, isValid] : cases) {
        Offer(row);
        EXPECT_EQ(store.IsValidStoreItem(PRODUCT, PAGE), isValid) << "case " << index++;
    }

    Offer({.LimitItemType = ACCOUNT, .LimitItemCount = 1});
    // The last argument lets a bought-out product pass, but the product must still belong to the
    // page asked for.
    EXPECT_TRUE(store.IsValidStoreItem(PRODUCT, PAGE, true));
    EXPECT_FALSE(store.IsValidStoreItem(PRODUCT, StoreItemType{}, true));
}

TEST_F(StoreRulesTest, AFollowUpProductWaitsForPurchasesOfTheEarlierOne) {
    // With no count on the earlier product, its first purchase opens this one.
    Offer({.ActivateId = EARLIER, .LimitItemCount = 2});
    Offer({}, EARLIER);
    EXPECT_FALSE(store.IsValidStoreItem(PRODUCT, PAGE));
    store.BuyStoreItem(EARLIER, 1);
    EXPECT_TRUE(store.IsValidStoreItem(PRODUCT, PAGE));

    // Once the earlier product has a count of 5, one purchase no longer suffices. The second opens
    // the follow-up: two matches the follow-up's own LimitItemCount, and all five are not needed.
    Offer({.LimitItemCount = 5}, EARLIER);
    EXPECT_FALSE(store.IsValidStoreItem(PRODUCT, PAGE));
    store.BuyStoreItem(EARLIER, 1);
    EXPECT_TRUE(store.IsValidStoreItem(PRODUCT, PAGE));
}

// A saved count below none would let the purchase limit allow more than it sells, and one at the top of
// a whole number would wrap on the next purchase.
TEST_F(StoreRulesTest, ASavedPurchaseCountReadsAtLeastNoneAndStopsAtTheLargestCount) {
    constexpr int LARGEST = std::numeric_limits<int>::max();
    const struct {
        int saved;
        int bought;
        int read;
        int afterPurchase;
    } cases[] = {
        {-5, 2, 0, 2},
        {std::numeric_limits<int>::min(), 1, 0, 1},
        {LARGEST - 1, 5, LARGEST - 1, LARGEST},
        {LARGEST, 1, LARGEST, LARGEST},
    };
    for (const auto& c : cases) {
        records.userSubDataInfo.BuyStoreItemMap.Set(PRODUCT, c.saved);
        EXPECT_EQ(store.GetBuyStoreItemCount(PRODUCT), c.read) << c.saved << " saved";
        store.BuyStoreItem(PRODUCT, c.bought);
        EXPECT_EQ(store.GetBuyStoreItemCount(PRODUCT), c.afterPurchase) << c.saved << " saved";
    }

    // The purchase counts from 0 and uses up the limit of 1. Counted from -5 it would give -4, and
    // the product would still be for sale.
    records.userSubDataInfo.BuyStoreItemMap.Set(PRODUCT, -5);
    Offer({.LimitItemType = ACCOUNT, .LimitItemCount = 1});
    store.BuyStoreItem(PRODUCT, 1);
    EXPECT_FALSE(store.IsValidStoreItem(PRODUCT, PAGE));
}

TEST_F(StoreRulesTest, TheGemProductsLeaveOutPassesAndWhatThePlayerHasOutgrown) {
    ReplaceRows(TableManager::StoreInfoTable(), {});
    // At level 5 a limit of 5 still admits the player and a limit of 4 does not. The ad pass and
    // the tutorial offer have no level limit and are left out by their ids.
    Offer({.LimitedMaxLevel = 5});
    Offer({.LimitedMaxLevel = 4}, EARLIER);
    Offer({}, GameVariables::AdPassStoreId);
    Offer({}, GameVariables::TutorialCompleteRewardStoreId);

    records.userStatInfo.Level = 5;
    const auto isTheProduct = testing::ElementsAre(testing::Field(&StoreInfoData::Id, PRODUCT));
    EXPECT_THAT(store.GetRedGemStoreItems(), isTheProduct);

    records.userStatInfo.Level = 6;
    EXPECT_THAT(store.GetRedGemStoreItems(), isTheProduct);
}

TEST_F(StoreRulesTest, TheShippedGemShopSellsTheRedGemsThatPayForTheFirstTrainingOffer) {
    // The tables have to be loaded before the offer is looked up, as the reference points into
    // them.
    LoadShippedTables();
    const StoreInfoData& offer = TableManager::StoreInfoTable()[GameVariables::TutorialCompleteRewardStoreId];
    // The pack must hold the same item in the same amount as the price of the offer, and must
    // itself be sold for real money.
    const auto isThePackOfThePrice =
        testing::AllOf(testing::Field(&StoreInfoData::SellItemId, offer.PaidItemId),
                       testing::Field(&StoreInfoData::SellItemCount, offer.PaidItemCount),
                       testing::Field(&StoreInfoData::CashItemType, testing::Ne(IAPItemType::NONE)));
    EXPECT_THAT(store.GetRedGemStoreItems(), testing::Contains(testing::Pointee(isThePackOfThePrice)));
}

TEST_F(StoreRulesTest, TheMonthlyPassIsUploadedAtOnceAndLasts) {
    EXPECT_FALSE(store.IsMonthlyPassActivate());
    ExpectChangesMarked([&] { store.SetMonthlyPassBuyTime(now); });
    EXPECT_THAT(services.uploadChances, testing::Contains(100));
    EXPECT_THAT(services.events, testing::Contains(UIEventType::UPDATE_EVENT_ALARM));

    // After 9999 days one day is left, so the pass lasts 10,000 days.
    WallClock().Advance(TimeSpan::FromDays(9999));
    EXPECT_EQ(store.GetMonthlyPassRemainTime(), TimeSpan::TICKS_PER_DAY);
}

TEST_F(StoreRulesTest, ASavedBuyTimeStillToComeLastsThePassFromNow) {
    const int64_t whole = TimeSpan::FromDays(10'000).Ticks();
    // Adding the length of the pass to this time would overflow, so a purchase in the future
    // counts as made now and leaves the whole length.
    records.userSubDataInfo.MonthlyPassBoughtTimeTick = std::numeric_limits<int64_t>::max();
    EXPECT_EQ(store.GetMonthlyPassRemainTime(), whole);
}

}  // namespace
}  // namespace ember
