/*
 * Checks that the server never hands out a currency it counts in return for one it does not count,
 * in four separate shops. The fixture gives each shop the same pair of products, so one loop can
 * try them all through a small common wrapper around their different requests. A second test
 * follows the same distinction into the quests: spending moves quest progress when the server
 * counts the currency spent, and not otherwise.
 */
#include <gmock/gmock.h>

#include <functional>

#include "backend/common/Contenders.h"
#include "backend/common/Currencies.h"
#include "engine/base/Clock.h"
#include "sdk/cloud/beast_demon_event/BeastDemonEventRequests.h"
#include "sdk/cloud/covenant/CovenantRequests.h"
#include "sdk/cloud/fishing_event/FishingEventRequests.h"
#include "sdk/cloud/summon_events/SummonEventRequests.h"
#include "tests/support/BackendTest.h"

namespace ember::backend {
namespace {

using namespace vantel;

/// In each shop below, a product of red gems (which the server counts) and one of the game's own goods, both
/// priced in arena coins (20159, which the game counts itself).
constexpr int COUNTED_GOODS = 1;
// Both ids mean the same in all four product tables below: product 1 pays out bundle 0, which is
// 1000 of item 102, and product 2 pays bundle 1, which is 5 of item 101.
constexpr int OWN_GOODS = 2;

/// The event shops and the blood shop, each with the two products.
class BackendUncountedPricesTest : public BackendTest {
protected:
    BackendUncountedPricesTest() {
        // Item 102 is the one row here. The arena coin 20159 has none, which is what makes it
        // uncounted.
        Publish("currencyData", R"([{"key": 102, "isSync": true}])");
        Publish("mailBundleData",
                R"([{"id": 0, "isGroup": false, "bundle": "{\"itemId\": 102, \"itemCount\": 1000}"},
                    {"id": 1, "isGroup": false, "bundle": "{\"itemId\": 101, \"itemCount\": 5}"}])");
        Publish("bloodShopProductData", R"([
            {"id": 1, "productId": 1, "costKey": 20159, "costValue": 10, "isService": true, "mailBundleIds": [0]},
            {"id": 2, "productId": 2, "costKey": 20159, "costValue": 10, "isService": true, "mailBundleIds": [1]}])");
        Publish("fishingEventStoreData", R"([
            {"id": 1, "isService": true, "priceCurrencyId": 20159, "priceCurrencyAmount": 10, "mailBundleId": 0},
            {"id": 2, "isService": true, "priceCurrencyId": 20159, "priceCurrencyAmount": 10, "mailBundleId": 1}])");
        Publish("summonEventData",
                R"([{"id": 1, "addPivotType": 3, "eventDurationDay": 7, "isService": true}])");
        Publish("summonEventShopProductData", R"([
            {"id": 1, "eventId": 1, "isService": true, "priceCurrencyId": 20159, "priceCurrencyAmount": 10,
             "mailBundleIds": [0]},
            {"id": 2, "eventId": 1, "isService": true, "priceCurrencyId": 20159, "priceCurrencyAmount": 10,
             "mailBundleIds": [1]}])");
        // The packages below refer to this row by eventId 0, as the summon shop's products refer
        // to event 1.
        Publish("beastDemonEventData", R"([{"id": 0, "canStart": true, "eventDurationDay": 2}])");
        Publish("beastDemonEventPackageData", R"([
            {"id": 1, "eventId": 0, "priceId": 20159, "priceAmount": 10, "rewardMailBundleId": 0},
            {"id": 2, "eventId": 0, "priceId": 20159, "priceAmount": 10, "rewardMailBundleId": 1}])");
        // An hour into a Korean day, within the fishing event's first day.
        WallClock().SetUtcNow(Contenders::KoreanDayStart(Clock::UtcNow()) + TimeSpan::FromHours(25));
    }

    // Signed up before the constructor's body moves the clock. The start of the current Korean day
    // plus 25 hours is 01:00 on the next one, so the clock goes forward from the sign-up.
    const TestPlayer ann = SignUp("ann");
};

// Hides the different request and reply types behind one call that returns true when the purchase
// succeeded; the name labels the failures.
struct Shop {
    const char* name;
    std::function<bool(int productId)> buy;
};

TEST_F(BackendUncountedPricesTest, NoShopSellsACountedCurrencyForAnUncountedOne) {
    // The beast demon event is started for the player by this call; the other three shops are used
    // without one.
    Await(CloudOf(ann).Of<BeastDemonEventRequests>().AsyncBeastDemonEventStart({}));
    const Shop shops[] = {
        {"blood shop",
         [&](int product) {
             return Await(CloudOf(ann).Of<CovenantRequests>().BloodShopPurchase(0, product, 1, {}))
                 .IsSuccess();
         }},
        {"fishing store",
         [&](int product) {
             return Await(CloudOf(ann).Of<FishingEventRequests>().AsyncFishingEventProductPurchase(product, 1,
                                                                                                   {}))
                        .successCode == 0;
         }},
        {"summon event shop",
         [&](int product) {
             return Await(
                        CloudOf(ann).Of<SummonEventRequests>().RequestPostSummonEventPurchase(product, 1, {}))
                        .successCode == 0;
         }},
        {"beast demon packages",
         [&](int product) {
             return Await(CloudOf(ann).Of<BeastDemonEventRequests>().AsyncBeastDemonEventProductPurchase(
                              {}, product, 1))
                        .successCode == 0;
         }},
    };
    for (const Shop& shop : shops) {
        // Read again for each shop, because the successful purchase in the previous round added a
        // mail.
        const size_t mails = MailCountOf(ann);
        EXPECT_FALSE(shop.buy(COUNTED_GOODS)) << shop.name;
        EXPECT_EQ(MailCountOf(ann), mails) << shop.name << " mailed red gems that nothing paid for";
        // The player was never given arena coins. The purchase succeeds all the same, since the
        // server keeps no count of them to check.
        EXPECT_TRUE(shop.buy(OWN_GOODS)) << shop.name << " sells the game's own goods for arena coins";
        EXPECT_EQ(MailCountOf(ann), mails + 1) << shop.name;
    }
}

// Arena coins were never seen earned, so what they buy fills no mission that counts server currencies spent.
TEST_F(BackendUncountedPricesTest, ASpendOfAnUncountedCurrencyFillsNoSpendingQuest) {
    constexpr int RED_GEM = 102;
    // The target of 50 lies above the 30 spent below, so the progress read is the plain amount and
    // not a finished quest.
    Publish("beastDemonEventDailyQuestData",
            R"([{"id": 0, "eventId": 0, "questType": 0, "questValue": 50, "rewardMailBundleId": 0}])");
    const BeastDemonEventRequests event = CloudOf(ann).Of<BeastDemonEventRequests>();
    Await(event.AsyncBeastDemonEventStart({}));
    // Has to stop the test on failure: without a completed purchase, the zero progress on the next
    // line would say nothing.
    ASSERT_EQ(Await(event.AsyncBeastDemonEventProductPurchase({}, OWN_GOODS, 1)).successCode, 0);
    EXPECT_EQ(Await(event.AsyncBeastDemonEventData({})).quest.at(0).progressAmount, 0);

    GiveItem(ann, RED_GEM, 30);
    // Spends directly in the backend without any shop, which shows that the quest does count and
    // that the zero above came from the currency.
    backend->Operate([&](Context& context) { Currencies::Spend(context, ann.characterId, RED_GEM, 30); });
    EXPECT_EQ(Await(event.AsyncBeastDemonEventData({})).quest.at(0).progressAmount, 30);
}

}  // namespace
}  // namespace ember::backend
