/*
 * Fixes the exact form of the market's requests and the reading of its answers. Searches are GETs
 * whose filters become bracketed lists in the query, and actions are POSTs that name a listing by
 * its exchangeUuid. The expected strings are compared whole, so key order, escaping and closing
 * slashes are all part of the contract.
 */
#include <gtest/gtest.h>

#include "sdk/cloud/commerce/CommerceRequests.h"
#include "tests/support/CloudTest.h"

namespace ember::vantel {
namespace {

class CommerceRequestsTest : public CloudTest {
protected:
    CommerceRequests market = cloud.Of<CommerceRequests>();
};

// An empty filter is still sent, as %5b%5d, which is an escaped []. A list such as {3, 5} becomes
// %5b3%2c5%5d, with the comma escaped and the hex digits in lower case. In typed text a space
// becomes + and & becomes %26, so that an ampersand cannot begin a new query parameter.
TEST_F(CommerceRequestsTest, TheSearchSendsEveryFilterAsAnEscapedListInItsOrder) {
    ExpectSent(
        market.RequestGetCommerceProductList({}, {}, {}, {}, "ASC", 1, 20, {}, {}, {}, {}),
        "GET /commerce/7/object/list?objectTypes=%5b%5d&orbTypes=%5b%5d&rarities=%5b%5d"
        "&enchantLevels=%5b%5d&priceOrder=ASC&page=1&count=20&enchantableCounts=%5b%5d&orbSetIds=%5b%5d"
        "&currencyKeys=%5b%5d");
    ExpectSent(market.RequestGetCommerceProductList({0}, {3, 5}, {2}, {7}, "DESC_EACH", 2, 10, {1}, {4},
                                                    {20203}, {}),
               "GET /commerce/7/object/list?objectTypes=%5b0%5d&orbTypes=%5b3%2c5%5d&rarities=%5b2%5d"
               "&enchantLevels=%5b7%5d&priceOrder=DESC_EACH&page=2&count=10&enchantableCounts=%5b1%5d"
               "&orbSetIds=%5b4%5d&currencyKeys=%5b20203%5d");
    ExpectSent(market.RequestGetCommerceCurrencyProductList({20203, 20218}, {}),
               "GET /commerce/7/currency/information?currencyKeys=%5b20203%2c20218%5d");
    // The -1 values are passed on as they are; they do not cause their parameters to be dropped.
    ExpectSent(market.RequestGetCommercePriceInformation(0, 3, -1, -1, {}),
               "GET /commerce/7/object/price-information?objectType=0&orbId=3&setEffectId=-1&currencyKey=-1");
    // The code that the player typed reaches the server as it was.
    ExpectSent(market.RequestGetCommercePriceInformationById("A B&C", {}),
               "GET /commerce/7/search/string-id?stringId=A+B%26C");
    // The player's own listings end with a slash and the transaction record does not.
    ExpectSent(market.RequestGetCommerceMyRegisteredProduct({}), "GET /commerce/7/object/me/");
    ExpectSent(market.RequestGetMyCommerceTransactionDetail({}), "GET /commerce/7/object/record/me");
}

TEST_F(CommerceRequestsTest, TheActionsNameTheListingByItsExchangeId) {
    ExpectSent(market.RequestCommercePurchase("u1", {}), "POST /commerce/7/object/purchase/",
               R"({"exchangeUuid":"u1"})");
    // Both kinds of purchase share one path, and the password in the body is the sole difference.
    // Passwords are strings throughout, because a number would turn 000000 into 0.
    ExpectSent(market.RequestCommercePurchaseByPassword("u1", "123456", {}),
               "POST /commerce/7/object/purchase/", R"({"exchangeUuid":"u1","password":"123456"})");
    ExpectSent(
        market.RequestCommerceRegisterProduct(1, 20203, 500, 10, 1, "123456", {}),
        "POST /commerce/7/object/registration/",
        R"({"objectType":1,"objectKey":20203,"price":500,"amount":10,"secretFlag":1,"password":"123456"})");
    ExpectSent(market.RequestCommerceCancelProductRegister("u1", {}),
               "POST /commerce/7/object/registration-cancel/", R"({"exchangeUuid":"u1"})");
    // Settling takes several listings at once, so the key is the plural exchangeUuids and its
    // value an array.
    ExpectSent(market.RequestCommerceSettle({"u1", "u2"}, {}), "POST /commerce/7/object/settlement/",
               R"({"exchangeUuids":["u1","u2"]})");
    ExpectSent(market.RequestGetCommerceValidatePassword("u1", "000000", {}),
               "POST /commerce/7/validate/password/", R"({"exchangeUuid":"u1","password":"000000"})");
}

// The scripted listing has no buyTime, which must read as an empty string rather than fail the
// parse. The orb is optional and is checked before it is read.
TEST_F(CommerceRequestsTest, AListingReadsItsOrbAndAnAbsentTimeStaysEmpty) {
    network->Answer("/object/me/", R"({"objects":[{"exchangeUuid":"u1","currencyKey":-1,"orb":{"orbId":3},
        "releaseTime":"2026-01-01T00:00:00.0000000Z","isSecret":true,"stringId":"AB12"}],"secretSellCount":1})");
    const ResponseGetCommerceProductList mine = Await(market.RequestGetCommerceMyRegisteredProduct({}));
    ASSERT_EQ(mine.objects.size(), 1u);
    ASSERT_TRUE(mine.objects[0].orb);
    EXPECT_EQ(mine.objects[0].orb->orbId, 3);
    EXPECT_TRUE(mine.objects[0].buyTime.empty());
    EXPECT_EQ(mine.secretSellCount, 1);

    network->Answer("/object/purchase/", R"({"successCode":3})");
    // A refused purchase returns its successCode of 3 as a normal result, so callers must look at
    // the code.
    EXPECT_EQ(Await(market.RequestCommercePurchase("u1", {})).successCode, 3);
}

}  // namespace
}  // namespace ember::vantel
