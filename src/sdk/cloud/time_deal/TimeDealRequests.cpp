/*
 * Builds the time deal calls: a GET that lists the products on sale and an HMAC post that buys
 * one.
 */
#include "sdk/cloud/time_deal/TimeDealRequests.h"

namespace ember::vantel {

Task<ResponseGetTimeDealProduct> TimeDealRequests::ReqyestGetTimeDealProduct(CancellationToken token) const {
    return Get(token, "{0}/timedeal/{1}/purchasable");
}

Task<ResponsePurchaseTimeDealProduct> TimeDealRequests::RequestPostPurchaseTimeDealProduct(
    int id, int amount, CancellationToken token) const {
    // Id 7 and amount 2 go out as productId 7 and count 2.
    return PostHmac(token, "{0}/timedeal/{1}/purchase/shop", {{"productId", id}, {"count", amount}});
}

}  // namespace ember::vantel
