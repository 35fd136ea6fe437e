/*
 * Exercises the time-deal shop from the client's side: a player buys through the cloud requests,
 * and the tests read back the gem balance, the mail count and the purchase count reported with
 * each product. The fixture publishes a default set of deals before every test; publishing
 * timedealProductData again replaces those rows. Time moves when a test sets or advances
 * WallClock(), which is how weekly and daily limits start afresh and sale windows open or close.
 * Most refusals are checked together with the balance, since a failed purchase must also cost
 * nothing.
 */
#include <gmock/gmock.h>

#include "engine/base/Clock.h"
#include "engine/base/Format.h"
#include "sdk/cloud/mail/MailRequests.h"
#include "sdk/cloud/time_deal/TimeDealRequests.h"
#include "tables/GameVariables.h"
#include "tests/support/BackendTest.h"

namespace ember::backend {
namespace {

using namespace vantel;
using testing::ElementsAre;

constexpr int PAID_GEM = 20300;
// These four are the ids of the rows published by the fixture, so an id changed in one place must
// be changed in the other.
constexpr int WEEKLY = 1;
constexpr int UNLIMITED = 2;
constexpr int ENDED = 3;
constexpr int AD_PRICED = 4;
// Equals priceCurrencyAmount in rows 1 to 3; the expected balances are multiples of it.
constexpr int PRICE = 100;
constexpr TimeSpan WEEK = TimeSpan::FromDays(7);

/// A weekly deal of two, one without limit, one whose sale has ended and one paid by an ad.
class BackendTimeDealsTest : public BackendTest {
protected:
    BackendTimeDealsTest() {
        // isSync marks the gem as a currency the server counts, without which the balance checks
        // would have nothing to read.
        Publish("currencyData", R"([{"key": 20300, "isSync": true}])");
        Publish("mailBundleData",
                R"([{"id": 0, "isGroup": false, "bundle": "{\"itemId\": 101, \"itemCount\": 5}"}])");
        // The text passes through Format, so literal braces are doubled and {0} becomes the ad
        // item's id. Tests that publish without Format use single braces.
        Publish("timedealProductData", Format(R"([
            {{"id": 1, "isService": true, "priceCurrencyId": 20300, "priceCurrencyAmount": 100, "sellType": 2,
              "sellCount": 2, "sortingOrder": 2, "mailBundleIds": [0]}},
            {{"id": 2, "isService": true, "priceCurrencyId": 20300, "priceCurrencyAmount": 100, "sellType": 0,
              "sortingOrder": 1, "mailBundleIds": [0]}},
            {{"id": 3, "isService": true, "priceCurrencyId": 20300, "priceCurrencyAmount": 100, "sellType": 2,
              "sellCount": 2, "sellStartTimeIsoString": "2000-01-01T00:00:00Z",
              "sellEndTimeIsoString": "2000-01-02T00:00:00Z", "mailBundleIds": [0]}},
            {{"id": 4, "isService": true, "priceCurrencyId": {0}, "priceCurrencyAmount": 1, "sellType": 2,
              "sellCount": 2, "sortingOrder": 3, "mailBundleIds": [0]}}])",
                                              GameVariables::ADItemId));
    }

    TimeDealRequests Deals() { return CloudOf(ann).Of<TimeDealRequests>(); }

    // Keeps the order of the server's reply, because the tests compare order as well as content.
    std::vector<int> OnSale() {
        std::vector<int> ids;
        for (const TimeDealProductDto& product : Await(Deals().AsyncGetTimeDealProduct({})).products) {
            ids.push_back(product.id);
        }
        return ids;
    }

    // Returns -1 for a deal that is not listed, so that a missing deal is not mistaken for one
    // with no purchases.
    int Bought(int id) {
        for (const TimeDealProductDto& product : Await(Deals().AsyncGetTimeDealProduct({})).products) {
            if (product.id == id) {
                return product.currentPurchasedCount;
            }
        }
        return -1;
    }

    // Any non-zero code becomes false, so a test that needs the reason for a refusal has to rule
    // out the other reasons by its setup.
    bool Buy(int id, int count) {
        return Await(Deals().AsyncPostPurchaseTimeDealProduct(id, count, {})).successCode == 0;
    }

    size_t MailCount() {
        return Await(CloudOf(ann).Of<MailRequests>().GetMailList(100, {}))->receivableMails.size();
    }

    // Members are initialised before the constructor's body runs, so the sign-up comes before the
    // tables are published.
    const TestPlayer ann = SignUp("ann");
};

TEST_F(BackendTimeDealsTest, ListsTheDealsOnSaleInTheirOrder) {
    // Sorting orders 1, 2 and 3 belong to ids 2, 1 and 4, hence this sequence; id 3 is left out
    // because its sale ended in 2000.
    EXPECT_THAT(OnSale(), ElementsAre(UNLIMITED, WEEKLY, AD_PRICED));
}

TEST_F(BackendTimeDealsTest, ASaleTakesThePriceOnTheServerAndMailsItsUnitsWithinTheLimit) {
    // Of 300 gems, two units take 200 and leave 100, enough for a third, so the refusal below
    // comes from the limit and not from the price.
    GiveItem(ann, PAID_GEM, 3 * PRICE);
    const size_t mails = MailCount();

    EXPECT_TRUE(Buy(WEEKLY, 2));
    EXPECT_EQ(Balance(ann, PAID_GEM), PRICE);
    // Two units arrive in one mail, not one mail each.
    EXPECT_EQ(MailCount(), mails + 1);
    EXPECT_EQ(Bought(WEEKLY), 2);

    // Sold out for the week, whatever the balance.
    EXPECT_FALSE(Buy(WEEKLY, 1));
    EXPECT_EQ(Balance(ann, PAID_GEM), PRICE);

    // Seven days on is the next week whatever weekday the test runs on, and the 100 gems left pay
    // for the purchase that follows.
    WallClock().Advance(WEEK);
    EXPECT_EQ(Bought(WEEKLY), 0);
    EXPECT_TRUE(Buy(WEEKLY, 1));
}

TEST_F(BackendTimeDealsTest, RefusesWhatItCannotSellAndTakesNothing) {
    // 100,000 gems cover every gem-priced row below, so none of them is refused for want of money.
    GiveItem(ann, PAID_GEM, 1000 * PRICE);
    const size_t mails = MailCount();
    // In order: an id without a row, a zero count, a negative count, too many units at once even
    // for a deal without limit, three where the week allows two, an ended sale, and two units for
    // an ad.
    const struct {
        int id;
        int count;
    } refused[] = {{99, 1},     {WEEKLY, 0}, {WEEKLY, -1},  {UNLIMITED, 100},
                   {WEEKLY, 3}, {ENDED, 1},  {AD_PRICED, 2}};
    for (const auto& [id, count] : refused) {
        SCOPED_TRACE(Format("{0} x{1}", id, count));
        EXPECT_FALSE(Buy(id, count));
    }
    // Checked once after all seven attempts, so a charge or a mail from any of them shows here.
    EXPECT_EQ(Balance(ann, PAID_GEM), 1000 * PRICE);
    EXPECT_EQ(MailCount(), mails);
}

TEST_F(BackendTimeDealsTest, AShortBalanceIsRefused) {
    // One gem below the price, the nearest balance that must fail.
    GiveItem(ann, PAID_GEM, PRICE - 1);
    EXPECT_FALSE(Buy(UNLIMITED, 1));
    EXPECT_EQ(Balance(ann, PAID_GEM), PRICE - 1);
}

TEST_F(BackendTimeDealsTest, AnAdPaysForOneUnitAndCostsNoCurrency) {
    // The player is given nothing beforehand, although the row names a price of 1.
    EXPECT_TRUE(Buy(AD_PRICED, 1));
    EXPECT_EQ(Bought(AD_PRICED), 1);
}

TEST_F(BackendTimeDealsTest, ACountedCurrencyIsNotSoldForAnUncountedOneNorADealBelowItsLevel) {
    constexpr int GOLD = 100;  // the game counts it itself
    constexpr int FOR_GOLD = 5;
    constexpr int COUNTED_FOR_GOLD = 6;
    constexpr int FROM_LEVEL_50 = 7;
    // Adds bundle 1, which hands out 50 of the counted gem; product 6 below includes it and is
    // priced in gold.
    Publish("mailBundleData",
            R"([{"id": 0, "isGroup": false, "bundle": "{\"itemId\": 101, \"itemCount\": 5}"},
                                  {"id": 1, "isGroup": false, "bundle": "{\"itemId\": 20300, \"itemCount\": 50}"}])");
    Publish("timedealProductData", Format(R"([
        {{"id": 5, "isService": true, "priceCurrencyId": {0}, "priceCurrencyAmount": 1, "mailBundleIds": [0]}},
        {{"id": 6, "isService": true, "priceCurrencyId": {0}, "priceCurrencyAmount": 1, "mailBundleIds": [0, 1]}},
        {{"id": 7, "isService": true, "priceCurrencyId": 20300, "priceCurrencyAmount": 1, "minLevel": 50,
          "mailBundleIds": [0]}}])",
                                          GOLD));
    // Product 6 is not even listed, while product 7 is shown to a player still below its level and
    // is refused only on purchase.
    EXPECT_THAT(OnSale(), ElementsAre(FOR_GOLD, FROM_LEVEL_50));
    GiveItem(ann, PAID_GEM, 1);
    EXPECT_FALSE(Buy(COUNTED_FOR_GOLD, 1));
    EXPECT_FALSE(Buy(FROM_LEVEL_50, 1)) << "a fresh character";
    EXPECT_TRUE(Buy(FOR_GOLD, 1)) << "gold buys the game's own goods";
    EXPECT_EQ(Balance(ann, PAID_GEM), 1) << "nothing bought, and the price kept";

    // Lifts the character past minLevel 50, and the one gem kept until now pays the price of 1.
    RestoreStage(ann, 100);
    EXPECT_TRUE(Buy(FROM_LEVEL_50, 1));
}

TEST_F(BackendTimeDealsTest, ASaleRunsFromItsStartUntilItsEndAndDailyDealsTakeTurns) {
    // A Korean day of even number since the calendar's start: the deals of even sorting order sell on it.
    const DateTime now = DateTime::Parse("2026-01-06T00:00:00Z");
    WallClock().SetUtcNow(now);
    // The windows test both edges at this instant: id 10 starts exactly now and is on sale, id 11
    // ends exactly now and is not. Id 12 has an end but no start.
    Publish("timedealProductData", R"([
        {"id": 10, "isService": true, "sellType": 2, "sellCount": 1, "sortingOrder": 1,
         "sellStartTimeIsoString": "2026-01-06T00:00:00Z", "sellEndTimeIsoString": "2026-01-06T01:00:00Z"},
        {"id": 11, "isService": true, "sellType": 2, "sellCount": 1, "sortingOrder": 2,
         "sellStartTimeIsoString": "2026-01-05T23:00:00Z", "sellEndTimeIsoString": "2026-01-06T00:00:00Z"},
        {"id": 12, "isService": true, "sellType": 2, "sellCount": 1, "sortingOrder": 3,
         "sellEndTimeIsoString": "2026-01-05T23:00:00Z"},
        {"id": 20, "isService": true, "sellType": 1, "sellCount": 1, "sortingOrder": 4},
        {"id": 21, "isService": true, "sellType": 1, "sellCount": 1, "sortingOrder": 5}])");
    constexpr int STARTS_NOW = 10;
    constexpr int EVEN_DAILY = 20;
    constexpr int ODD_DAILY = 21;
    EXPECT_THAT(OnSale(), ElementsAre(STARTS_NOW, EVEN_DAILY));

    // The next day has the other parity, so order 5 replaces order 4, and id 10's single hour is
    // over.
    WallClock().SetUtcNow(now + TimeSpan::FromDays(1));
    EXPECT_THAT(OnSale(), ElementsAre(ODD_DAILY));
}

TEST_F(BackendTimeDealsTest, ADailyDealsLimitStartsAfreshOnItsNextDayWithinTheWeek) {
    // A Tuesday: the daily deal of even sorting order sells today and again on Thursday.
    const DateTime tuesday = DateTime::Parse("2026-01-06T00:00:00Z");
    WallClock().SetUtcNow(tuesday);
    Publish("timedealProductData", R"([{"id": 20, "isService": true, "priceCurrencyId": 20300,
        "priceCurrencyAmount": 100, "sellType": 1, "sellCount": 1, "sortingOrder": 4, "mailBundleIds": [0]}])");
    constexpr int DAILY = 20;
    // Enough for two purchases, so the refusal of the second on the same day is due to the limit.
    GiveItem(ann, PAID_GEM, 2 * PRICE);
    EXPECT_TRUE(Buy(DAILY, 1));
    EXPECT_EQ(Bought(DAILY), 1) << "the card counts the day's purchase";
    EXPECT_FALSE(Buy(DAILY, 1));

    // Thursday of the same week: a weekly limit would still count 1 here, so the 0 shows that the
    // daily count starts anew.
    WallClock().SetUtcNow(tuesday + TimeSpan::FromDays(2));
    EXPECT_EQ(Bought(DAILY), 0);
    EXPECT_TRUE(Buy(DAILY, 1));
}

TEST_F(BackendTimeDealsTest, ALimitOfUndefinedResetSellsItsCountOnceAndIsThenSoldOutForGood) {
    Publish("timedealProductData", R"([{"id": 30, "isService": true, "priceCurrencyId": 20300,
        "priceCurrencyAmount": 100, "sellType": -1, "sellCount": 2, "mailBundleIds": [0]}])");
    constexpr int UNDEFINED_RESET = 30;
    GiveItem(ann, PAID_GEM, 10 * PRICE);
    // A request above the limit is refused whole, not cut down to the two units available; the
    // next line can still buy both.
    EXPECT_FALSE(Buy(UNDEFINED_RESET, 3));
    EXPECT_TRUE(Buy(UNDEFINED_RESET, 2));
    EXPECT_FALSE(Buy(UNDEFINED_RESET, 1));
    WallClock().Advance(WEEK);
    EXPECT_FALSE(Buy(UNDEFINED_RESET, 1));
    const std::vector<TimeDealProductDto> products = Await(Deals().AsyncGetTimeDealProduct({})).products;
    // A sold-out deal stays in the list, marked as such, rather than disappearing.
    ASSERT_EQ(products.size(), 1u);
    EXPECT_TRUE(products[0].IsSoldOut()) << "the card reads what the server counts";
    EXPECT_EQ(Balance(ann, PAID_GEM), 8 * PRICE);
}

}  // namespace
}  // namespace ember::backend
