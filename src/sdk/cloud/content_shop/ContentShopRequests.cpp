/*
 * Reads a shop's products with a query and buys from it with a posted body.
 */
#include "sdk/cloud/content_shop/ContentShopRequests.h"

namespace ember::vantel {

Task<ResponseGetContentShopProduct> ContentShopRequests::RequestGetContentShopProduct(
    int shopType, CancellationToken token) const {
    // `shopType` is the first argument yet fills `{2}`: a value of 3 ends the route in
    // `product?shopType=3`.
    return Get(token, {"{0}/content-shop/{1}/product?shopType={2}", shopType});
}

// Answers with the bare envelope, so new purchase counts have to come from another product read.
Task<ResponseBase> ContentShopRequests::RequestContentShopPurchase(int shopType, int productId, int count,
                                                                   CancellationToken token) const {
    return PostHmac(token, "{0}/content-shop/{1}/product/purchase",
                    {{"shopType", shopType}, {"productId", productId}, {"count", count}});
}

}  // namespace ember::vantel
