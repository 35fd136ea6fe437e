/*
 * Declares the time deal calls in pairs, where the Async method only forwards to its Request twin
 * and hands back the same task. The class adds no state to CloudRequests, whose constructors it
 * inherits.
 */
#pragma once

#include "sdk/cloud/CloudRequests.h"
#include "sdk/cloud/time_deal/TimeDealRecords.h"

namespace ember::vantel {

/// The time deals: products sold for a currency during a sale.
class TimeDealRequests : public CloudRequests {
public:
    using CloudRequests::CloudRequests;

    Task<ResponseGetTimeDealProduct> ReqyestGetTimeDealProduct(CancellationToken token) const;
    Task<ResponseGetTimeDealProduct> AsyncGetTimeDealProduct(CancellationToken token) const {
        return ReqyestGetTimeDealProduct(token);
    }

    // Both numbers are ints, so swapping id and amount would still compile; neither is checked
    // before sending.
    Task<ResponsePurchaseTimeDealProduct> RequestPostPurchaseTimeDealProduct(int id, int amount,
                                                                             CancellationToken token) const;
    Task<ResponsePurchaseTimeDealProduct> AsyncPostPurchaseTimeDealProduct(int id, int amount,
                                                                           CancellationToken token) const {
        return RequestPostPurchaseTimeDealProduct(id, amount, token);
    }
};

}  // namespace ember::vantel
