/*
 * Declares asynchronous market calls that add no data of their own to the session's base class.
 * The product searches, the player's registered goods and the transaction detail share one answer
 * type, while buying, registering and cancelling share another, so the type alone does not tell
 * which call an answer came from.
 */
#pragma once

#include <string>
#include <vector>

#include "sdk/cloud/commerce/CommerceRecords.h"
#include "session/SessionCalls.h"

namespace ember {

/// The trading market's calls. Each forwards to its request as it is; the commerce model keeps the market's
/// caches.
class CommerceCalls : public SessionCalls {
public:
    using SessionCalls::SessionCalls;

    Task<vantel::ResponseGetCommerceProductList> AsyncGetCommerceProductList(
        std::vector<int> objectTypes, std::vector<int> orbTypes, std::vector<int> rarities,
        std::vector<int> enchantLevels, std::string priceOrder, int page, int count,
        std::vector<int> enchantableCounts, std::vector<int> orbSetIds, std::vector<int> currencyKeys);
    Task<vantel::ResponseGetCommerceProductList> AsyncGetCommerceCurrencyProductList(
        std::vector<int> currencyKeys);
    Task<vantel::ResponseCommercePurchase> AsyncCommercePurchase(std::string commerceUuid);
    Task<vantel::ResponseCommercePurchase> AsyncCommercePurchaseByPassword(std::string commerceUuid,
                                                                           std::string password);
    // There is no form without a password: a caller that has none still passes a string.
    Task<vantel::ResponseCommercePurchase> AsyncCommerceRegisterProduct(int objectType, int objectKey,
                                                                        int price, int amount, int secretFlag,
                                                                        std::string password);
    Task<vantel::ResponseGetCommerceProductList> AsyncGetCommerceMyRegisteredProduct();
    Task<vantel::ResponseCommercePurchase> AsyncCommerceCancelProductRegister(std::string commerceUuid);
    // Takes several ids at once, where a purchase or a cancel takes one.
    Task<vantel::ResponseCommerceSettle> AsyncCommerceSettle(std::vector<std::string> commerceUuids);
    Task<vantel::ResponseGetCommerceProductList> AsyncGetMyCommerceTransactionDetail();
    Task<vantel::CommercePriceInformationDto> AsyncGetCommercePriceInformation(int objectType, int orbId,
                                                                               int setEffectId,
                                                                               int currencyKey);
    // Only asks for the validation; it does not send the purchase, which remains a call of its
    // own.
    Task<vantel::ResponseValidationInfo> AsyncGetCommercePriceValidatePassword(std::string exchangeUuid,
                                                                               std::string password);
    // Looks up by one text id instead of the four keys above, and gives a product list rather than
    // a single price record.
    Task<vantel::ResponseGetCommerceProductList> AsyncGetCommercePriceInformationById(std::string id);
};

}  // namespace ember
