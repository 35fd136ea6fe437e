#include <gmock/gmock.h>

#include <functional>
#include <vector>

#include "backend/common/Contenders.h"
#include "engine/base/Clock.h"
#include "sdk/cloud/beast_demon_event/BeastDemonEventRequests.h"
#include "sdk/cloud/content_shop/ContentShopRequests.h"
#include "sdk/cloud/fishing_event/FishingEventRequests.h"
#include "sdk/cloud/ranking_events/RankingEventRequests.h"
#include "sdk/cloud/summon_events/SummonEventRequests.h"
#include "sdk/cloud/time_deal/TimeDealRequests.h"
#include "tests/support/BackendTest.h"

namespace ember::backend {
namespace {

using namespace vantel;

/// In each shop below, a product whose sale has ended, one whose sale has not begun and one on sale, all of
/// the game's own goods for arena coins (20159, which the game counts itself). The fishing store's products
/// have no sale times of their own: the first leaves with the fishing days, the third sells all season.
constexpr int ENDED = 1;
constexpr int NOT_BEGUN = 2;
constexpr int ON_SALE = 3;
constexpr int CONTENT_SHOP = 0;

/// The shops that sell within a sale's times or an event's, the clock within the fishing event's closing
/// days.
class BackendSaleTimesTest : public BackendTest {
protected:
    BackendSaleTimesTest() {
        Publish("mailBundleData",
                R"([{"id": 0, "isGroup": false, "bundle": "{\"itemId\": 101, \"itemCount\": 5}"}])");
        Publish("fishingEventStoreData", R"([
            {"id": 1, "isService": true, "priceCurrencyId": 20159, "priceCurrencyAmount": 10, "productFinishType": 0},
            {"id": 3, "isService": true, "priceCurrencyId": 20159, "priceCurrencyAmount": 10, "productFinishType": 1}])");
        Publish("summonEventData",
                R"([{"id": 1, "addPivotType": 3, "eventDurationDay": 14, "isService": true}])");
        Publish("summonEventShopProductData", Timed(R"("eventId": 1, "priceCurrencyId": 20159,
            "priceCurrencyAmount": 10, "productFinishType": 1, "mailBundleIds": [0])"));
        Publish("contentShopProductData",
                Timed(R"("shopType": 0, "costKey": 20159, "costValue": 10, "mailBundleId": 0)"));
        Publish("timedealProductData", Timed(R"("priceCurrencyId": 20159, "priceCurrencyAmount": 10,
            "mailBundleIds": [0])"));
        const char* rankingProduct =
            R"("priceCurrencyId": 20159, "priceCurrencyAmount": 10, "mailBundleIds": [0])";
        Publish("rankingEventStoreData", Timed(rankingProduct));
        Publish("rankingEventRedgemProductData", Timed(rankingProduct));
        Publish("beastDemonEventData", R"([{"id": 0, "canStart": true, "eventDurationDay": 2}])");
        Publish("beastDemonEventPackageData", R"([
            {"id": 1, "eventId": 0, "priceId": 20159, "priceAmount": 10, "rewardMailBundleId": 0}])");
        // An hour into a Korean day, which the first fishing call makes the season's first.
        WallClock().SetUtcNow(Contenders::KoreanDayStart(Clock::UtcNow()) + TimeSpan::FromHours(25));
        Await(CloudOf(ann).Of<FishingEventRequests>().AsyncFishingEventProduct({}));
        Await(CloudOf(ann).Of<BeastDemonEventRequests>().AsyncBeastDemonEventStart({}));
        // An hour past the end of the seventh and last fishing day, and days past the beast demon event's
        // end.
        WallClock().SetUtcNow(Contenders::KoreanDayStart(Clock::UtcNow()) + TimeSpan::FromDays(6) +
                              TimeSpan::FromHours(22));
    }

    /// The three products of a shop whose rows have sale times, each with the fields given.
    static std::string Timed(const std::string& fields) {
        return R"([{"id": 1, "isService": true, "sellEndTimeIsoString": "2020-01-01T00:00:00Z", )" + fields +
               R"(}, {"id": 2, "isService": true, "sellStartTimeIsoString": "2100-01-01T00:00:00Z", )" +
               fields + R"(}, {"id": 3, "isService": true, )" + fields + "}]";
    }

    const TestPlayer ann = SignUp("ann");
};

struct Shop {
    const char* name;
    std::function<bool(int productId)> buy;
    std::vector<int> outside;
    std::vector<int> inside;
};

TEST_F(BackendSaleTimesTest, NoShopSellsAProductOutsideItsSaleTimes) {
    VantelCloud& cloud = CloudOf(ann);
    const Shop shops[] = {
        {"fishing store",
         [&](int product) {
             return Await(cloud.Of<FishingEventRequests>().AsyncFishingEventProductPurchase(product, 1, {}))
                        .successCode == 0;
         },
         {ENDED},
         {ON_SALE}},
        {"summon event shop",
         [&](int product) {
             return Await(cloud.Of<SummonEventRequests>().RequestPostSummonEventPurchase(product, 1, {}))
                        .successCode == 0;
         },
         {ENDED, NOT_BEGUN},
         {ON_SALE}},
        {"content shop",
         [&](int product) {
             return Await(cloud.Of<ContentShopRequests>().ContentShopPurchase(CONTENT_SHOP, product, 1, {}))
                 .IsSuccess();
         },
         {ENDED, NOT_BEGUN},
         {ON_SALE}},
        {"time deals",
         [&](int product) {
             return Await(cloud.Of<TimeDealRequests>().AsyncPostPurchaseTimeDealProduct(product, 1, {}))
                        .successCode == 0;
         },
         {ENDED, NOT_BEGUN},
         {ON_SALE}},
        {"ranking event shop",
         [&](int product) {
             return Await(cloud.Of<RankingEventRequests>().RequestPostPurchaseRankingEventItemShop(product, 1,
                                                                                                   {}))
                        .successCode == 0;
         },
         {ENDED, NOT_BEGUN},
         {ON_SALE}},
        {"ranking event red gem shop",
         [&](int product) {
             return Await(cloud.Of<RankingEventRequests>().RequestPostPurchaseRankingEventRedGemShop(product,
                                                                                                     1, {}))
                        .successCode == 0;
         },
         {ENDED, NOT_BEGUN},
         {ON_SALE}},
        {"beast demon packages",
         [&](int product) {
             return Await(cloud.Of<BeastDemonEventRequests>().AsyncBeastDemonEventProductPurchase({}, product,
                                                                                                  1))
                        .successCode == 0;
         },
         {ENDED},
         {}},
    };
    for (const Shop& shop : shops) {
        const size_t mails = MailCountOf(ann);
        for (const int product : shop.outside) {
            EXPECT_FALSE(shop.buy(product)) << shop.name << " sold product " << product;
        }
        EXPECT_EQ(MailCountOf(ann), mails) << shop.name << " mailed what it does not sell";
        for (const int product : shop.inside) {
            EXPECT_TRUE(shop.buy(product)) << shop.name << " refused product " << product;
        }
        EXPECT_EQ(MailCountOf(ann), mails + shop.inside.size()) << shop.name;
    }
}

}  // namespace
}  // namespace ember::backend
