/*
 * Buys from the content shop as one player and checks what is offered, what is refused and what
 * arrives by mail. The fixture publishes a counted currency, two mail bundles and three products;
 * tests that need other products publish the product table again. A purchase delivers by mail and
 * not into the balance, so success shows in the mail count or the mail's title, while the price
 * shows in the balance. Level and sale time are moved by restoring a stage and by setting the
 * clock before a purchase is tried.
 */
#include <gmock/gmock.h>

#include <tuple>
#include <utility>
#include <vector>

#include "engine/base/Clock.h"
#include "engine/base/DateTime.h"
#include "engine/base/Format.h"
#include "sdk/cloud/content_shop/ContentShopRecords.h"
#include "sdk/cloud/content_shop/ContentShopRequests.h"
#include "sdk/cloud/mail/MailRequests.h"
#include "tables/mail/MailBundles.h"
#include "tests/support/BackendTest.h"
#include "tests/support/Tables.h"

namespace ember::backend {
namespace {

using namespace vantel;

constexpr int RED_GEM = 102;
// Must match the shopType of the fixture's products, and the three numbers after it the ids of
// those rows.
constexpr int SHOP = 0;
constexpr int GEMS_FOR_COINS = 1;
constexpr int GEMS_FOR_GEMS = 2;
constexpr int GOODS_FROM_LEVEL_50 = 3;

/// A shop of red gems sold for arena coins (20159, which the game counts itself) and for red gems, and of the
/// game's own goods from level 50.
class BackendContentShopTest : public BackendTest {
protected:
    BackendContentShopTest() {
        // Only 102 is published as a synced currency, so 20159 is one whose balance the server
        // does not vouch for.
        Publish("currencyData", R"([{"key": 102, "isSync": true}])");
        // A bundle is JSON kept as a string inside JSON, hence the escaped quotes within the raw
        // literal.
        Publish("mailBundleData",
                R"([{"id": 0, "isGroup": false, "bundle": "{\"itemId\": 102, \"itemCount\": 100}"},
                    {"id": 1, "isGroup": false, "bundle": "{\"itemId\": 101, \"itemCount\": 5}"}])");
        // Product 1 gives gems for coins, product 2 gems for gems, product 3 other goods for
        // coins. Only the first trades something uncounted for something counted.
        Publish("contentShopProductData", R"([
            {"id": 1, "shopType": 0, "isService": true, "costKey": 20159, "costValue": 10, "mailBundleId": 0},
            {"id": 2, "shopType": 0, "isService": true, "costKey": 102, "costValue": 10, "mailBundleId": 0},
            {"id": 3, "shopType": 0, "isService": true, "costKey": 20159, "costValue": 10, "mailBundleId": 1,
             "minLevel": 50}])");
    }

    ContentShopRequests Shop() { return CloudOf(ann).Of<ContentShopRequests>(); }

    bool Buy(int productId) { return Await(Shop().ContentShopPurchase(SHOP, productId, 1, {})).IsSuccess(); }

    // A product missing from the list and one listed with isService off both count as not offered.
    bool IsOffered(int productId) {
        for (const ContentShopProductDto& product :
             Await(Shop().GetContentShopProduct(SHOP, {})).purchasableProducts) {
            if (product.id == productId) {
                return product.isService;
            }
        }
        return false;
    }

    size_t MailCount() {
        return Await(CloudOf(ann).Of<MailRequests>().GetMailList(100, {}))->receivableMails.size();
    }

    const TestPlayer ann = SignUp("ann");
};

TEST_F(BackendContentShopTest, ACountedCurrencyIsSoldOnlyForACountedOne) {
    const size_t mails = MailCount();
    EXPECT_FALSE(IsOffered(GEMS_FOR_COINS));
    EXPECT_FALSE(Buy(GEMS_FOR_COINS)) << "a price that the server never saw earned";
    EXPECT_EQ(MailCount(), mails);

    // Exactly the price of one purchase, so the balance ends at 0; the 100 gems bought stay in the
    // mail.
    GiveItem(ann, RED_GEM, 10);
    EXPECT_TRUE(IsOffered(GEMS_FOR_GEMS));
    constexpr int OTHER_SHOP = 1;
    // Tried while Ann can still pay, so the price is no reason for the refusal. After the valid
    // purchase below, an empty purse would hide what refused it.
    EXPECT_FALSE(Await(Shop().ContentShopPurchase(OTHER_SHOP, GEMS_FOR_GEMS, 1, {})).IsSuccess())
        << "another shop's product";
    EXPECT_TRUE(Buy(GEMS_FOR_GEMS));
    EXPECT_EQ(MailCount(), mails + 1);
    EXPECT_EQ(Balance(ann, RED_GEM), 0);
}

TEST_F(BackendContentShopTest, AProductIsSoldFromItsLevelOn) {
    EXPECT_FALSE(Buy(GOODS_FROM_LEVEL_50)) << "a fresh character";
    // The same purchase was just refused, so the risen stage is what lifts the character past the
    // level limit.
    RestoreStage(ann, 100);
    EXPECT_TRUE(Buy(GOODS_FROM_LEVEL_50)) << "arena coins buy the game's own goods";
}

TEST_F(BackendContentShopTest, AProductIsSoldFromTheStartOfItsSaleToItsEndAndNeitherBeforeNorAfter) {
    constexpr int TIMED = 4;
    const DateTime start = Clock::UtcNow().AddDays(1);
    const DateTime end = start.AddDays(1);
    // Doubled braces stand for literal ones, and {0} and {1} take the two times. The "o" form has
    // to keep the smallest step of time, since two cases below lie just TimeSpan(1) outside the
    // sale.
    Publish("contentShopProductData",
            Format(R"([{{"id": 4, "shopType": 0, "isService": true, "costKey": 102, "costValue": 1,
                         "mailBundleId": 0, "sellStartTimeIsoString": "{0}", "sellEndTimeIsoString": "{1}"}}])",
                   start.ToString("o"), end.ToString("o")));
    // Ten gems at a price of 1 outlast all four tries, so a refusal can come only from the time.
    GiveItem(ann, RED_GEM, 10);
    const std::vector<std::pair<DateTime, bool>> times{
        {start - TimeSpan(1), false},
        {start, true},
        {end, true},
        {end + TimeSpan(1), false},
    };
    for (const auto& [now, isSold] : times) {
        // The clock has to be set before the purchase; the cases run forward in time, and both
        // ends of the sale belong to it.
        WallClock().SetUtcNow(now);
        EXPECT_EQ(Buy(TIMED), isSold) << now.ToString("o");
    }
}

// A guide pack's name is a form of its day and place, which a mail's title cannot fill in; another product's
// mail goes by the product's name.
TEST_F(BackendContentShopTest, AGuidePackIsMailedUnderTheGuidesNameWithNoBlanksInIt) {
    LoadShippedTexts();
    Publish("contentsOpenInfo", R"([{"id": 51, "isService": true, "nameLmk": 978000}])");
    // Products 5 and 6 carry the same nameLmk in two shop types, and neither is expected to be
    // mailed under it; product 7 goes by its own.
    Publish("contentShopProductData", R"([
        {"id": 5, "shopType": 9, "isService": true, "costKey": 102, "costValue": 1, "mailBundleId": 0,
         "nameLmk": 978020},
        {"id": 6, "shopType": 15, "isService": true, "costKey": 102, "costValue": 1, "mailBundleId": 0,
         "nameLmk": 978020},
        {"id": 7, "shopType": 0, "isService": true, "costKey": 102, "costValue": 1, "mailBundleId": 0,
         "nameLmk": 10390}])");
    const std::vector<std::tuple<int, int, std::string>> cases{
        {9, 5, "New Player Guide"},
        {15, 6, "New Player Guide"},
        {SHOP, 7, "New Preset"},
    };
    for (const auto& [shopType, productId, title] : cases) {
        // One gem is the price of each product, so every round pays for itself.
        GiveItem(ann, RED_GEM, 1);
        ASSERT_TRUE(Await(Shop().ContentShopPurchase(shopType, productId, 1, {})).IsSuccess()) << productId;
        const auto mails = Await(CloudOf(ann).Of<MailRequests>().GetMailList(100, {}))->receivableMails;
        ASSERT_FALSE(mails.empty());
        // The newest mail is expected last in the list, so each round reads the title of its own
        // purchase.
        EXPECT_EQ(GameExtensions::GetMessage(mails.back().clientMailForm.bundle), title) << productId;
    }
}

}  // namespace
}  // namespace ember::backend
