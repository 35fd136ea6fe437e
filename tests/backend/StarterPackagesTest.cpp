/*
 * Buys starter packages through the cloud requests, for gems and for money, and compares the
 * player's balance and mail count before and after. Both routes must respect the same two rules: a
 * package sells once, and the second waits for the first. Each test works on the same signed-up
 * player and on the tables that the fixture publishes.
 */
#include "sdk/cloud/currency/CurrencyRequests.h"
#include "sdk/cloud/vip/VipRequests.h"
#include "tests/support/BackendTest.h"

namespace ember::backend {
namespace {

using namespace vantel;

constexpr int PAID_GEM = 20300;
constexpr int FIRST = 1;
constexpr int NEXT = 2;
constexpr int PRICE = 300;

/// Two packages for paid gems, the second sold only after the first.
class BackendStarterPackagesTest : public BackendTest {
protected:
    BackendStarterPackagesTest() {
        Publish("currencyData", R"([{"key": 20300, "isSync": true}])");
        Publish("mailBundleData",
                R"([{"id": 0, "isGroup": false, "bundle": "{\"itemId\": 101, \"itemCount\": 5}"}])");
        Publish("starterPackageData", R"([
            {"id": 1, "isService": true, "priceId": 20300, "priceAmount": 300, "rewardMailBundleId": 0},
            {"id": 2, "isService": true, "priceId": 20300, "priceAmount": 300, "rewardMailBundleId": 0,
             "purchasePackageCondition": [1]}])");
    }

    bool Buy(int id, int count = 1) {
        return Await(CloudOf(ann).Of<VipRequests>().RequestPurchaseStarterPackage(id, count, {})).IsSuccess();
    }

    // A member initialiser runs before the constructor's body, so the sign-up happens before the
    // tables are published.
    const TestPlayer ann = SignUp("ann");
};

TEST_F(BackendStarterPackagesTest, APackageIsSoldOnceForItsPriceAndMailsItsRewards) {
    GiveItem(ann, PAID_GEM, 3 * PRICE);
    const size_t mails = MailCountOf(ann);

    // The 900 gems would cover the price of 300, so it is the purchase condition that refuses.
    EXPECT_FALSE(Buy(NEXT));
    EXPECT_TRUE(Buy(FIRST));
    EXPECT_EQ(Balance(ann, PAID_GEM), 2 * PRICE);
    EXPECT_EQ(MailCountOf(ann), mails + 1);

    EXPECT_FALSE(Buy(FIRST));
    EXPECT_TRUE(Buy(NEXT));
    EXPECT_EQ(Balance(ann, PAID_GEM), PRICE);
}

TEST_F(BackendStarterPackagesTest, RefusesAnUnknownPackageACountOtherThanOneAndAShortBalance) {
    GiveItem(ann, PAID_GEM, PRICE - 1);
    const size_t mails = MailCountOf(ann);
    EXPECT_FALSE(Buy(99));
    // A count of 0 or -1 would make the price 0 or -300, which any balance covers. With 1 << 30
    // the price is 75 times 2^32, which wraps to 0 in 32 bits.
    for (const int count : {0, -1, 2, 1 << 30}) {
        EXPECT_FALSE(Buy(FIRST, count));
    }
    EXPECT_FALSE(Buy(FIRST));
    EXPECT_EQ(Balance(ann, PAID_GEM), PRICE - 1);
    EXPECT_EQ(MailCountOf(ann), mails);
}

TEST_F(BackendStarterPackagesTest, APackageBoughtForMoneyIsMailedOnceWithoutThePrice) {
    const auto grant = [&](int id) {
        return BuyForMoney(ann, CurrencyGrantSource::StarterPackagePurchase, id);
    };
    const size_t mails = MailCountOf(ann);
    EXPECT_FALSE(grant(NEXT)) << "it waits for the first";
    // The id is taken while the first package is still unsold, so the later Grant presents a
    // purchase that was opened in time but completed too late.
    const std::string opened = OpenPurchase(ann, CurrencyGrantSource::StarterPackagePurchase, FIRST);
    EXPECT_TRUE(grant(FIRST));
    EXPECT_EQ(MailCountOf(ann), mails + 1);
    EXPECT_FALSE(grant(FIRST));
    EXPECT_FALSE(
        Await(
            CloudOf(ann).Of<CurrencyRequests>().Grant(
                {.grantId = opened, .source = CurrencyGrantSource::StarterPackagePurchase, .id = FIRST}, {}))
            .IsSuccess())
        << "a purchase opened before it was sold out";
    EXPECT_FALSE(Buy(FIRST));
    EXPECT_EQ(MailCountOf(ann), mails + 1);
}

}  // namespace
}  // namespace ember::backend
