/*
 * Declares the two content shop calls and, for each, an inline twin without the `Request` prefix.
 * A twin only forwards its arguments and token, so both names give the same task and the same
 * answer.
 */
#pragma once

#include "sdk/cloud/CloudRequests.h"
#include "sdk/cloud/content_shop/ContentShopRecords.h"

namespace ember::vantel {

/// The content shops: one list of products for each `ShopType`, and a purchase of some units of one.
class ContentShopRequests : public CloudRequests {
public:
    using CloudRequests::CloudRequests;

    Task<ResponseGetContentShopProduct> RequestGetContentShopProduct(int shopType,
                                                                     CancellationToken token) const;
    Task<ResponseGetContentShopProduct> GetContentShopProduct(int shopType, CancellationToken token) const {
        return RequestGetContentShopProduct(shopType, token);
    }

    // Three `int` parameters in a row: swapping `productId` and `count` compiles and asks for the
    // wrong purchase.
    Task<ResponseBase> RequestContentShopPurchase(int shopType, int productId, int count,
                                                  CancellationToken token) const;
    Task<ResponseBase> ContentShopPurchase(int shopType, int productId, int count,
                                           CancellationToken token) const {
        return RequestContentShopPurchase(shopType, productId, count, token);
    }
};

}  // namespace ember::vantel
