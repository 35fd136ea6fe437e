/*
 * Passes the market's calls on to CommerceRequests, adding the session's token to each. No method
 * awaits: the request's task goes straight back, so its answer and its failures reach whoever
 * awaits it. Nothing is checked or kept here, and texts and lists are moved onward rather than
 * copied.
 */
#include "session/commerce/CommerceCalls.h"

#include "sdk/cloud/commerce/CommerceRequests.h"

namespace ember {

using vantel::CommerceRequests;

// Seven of the ten arguments are lists of int, so two swapped by mistake would still compile: keep
// the order equal to the request's. The page and count go on without a range check.
Task<vantel::ResponseGetCommerceProductList> CommerceCalls::AsyncGetCommerceProductList(
    std::vector<int> objectTypes, std::vector<int> orbTypes, std::vector<int> rarities,
    std::vector<int> enchantLevels, std::string priceOrder, int page, int count,
    std::vector<int> enchantableCounts, std::vector<int> orbSetIds, std::vector<int> currencyKeys) {
    return Cloud<CommerceRequests>().RequestGetCommerceProductList(
        std::move(objectTypes), std::move(orbTypes), std::move(rarities), std::move(enchantLevels),
        std::move(priceOrder), page, count, std::move(enchantableCounts), std::move(orbSetIds),
        std::move(currencyKeys), Token());
}

// Filters by currency keys alone, with no page or count, yet answers with the same type as the
// full search.
Task<vantel::ResponseGetCommerceProductList> CommerceCalls::AsyncGetCommerceCurrencyProductList(
    std::vector<int> currencyKeys) {
    return Cloud<CommerceRequests>().RequestGetCommerceCurrencyProductList(std::move(currencyKeys), Token());
}

Task<vantel::ResponseCommercePurchase> CommerceCalls::AsyncCommercePurchase(std::string commerceUuid) {
    return Cloud<CommerceRequests>().RequestCommercePurchase(std::move(commerceUuid), Token());
}

// This is a request of its own, not AsyncCommercePurchase with an extra field, so the caller has
// to choose between the two.
Task<vantel::ResponseCommercePurchase> CommerceCalls::AsyncCommercePurchaseByPassword(
    std::string commerceUuid, std::string password) {
    return Cloud<CommerceRequests>().RequestCommercePurchaseByPassword(std::move(commerceUuid),
                                                                       std::move(password), Token());
}

// The password is sent whatever secretFlag holds, so the caller must make the two agree.
Task<vantel::ResponseCommercePurchase> CommerceCalls::AsyncCommerceRegisterProduct(int objectType,
                                                                                   int objectKey, int price,
                                                                                   int amount, int secretFlag,
                                                                                   std::string password) {
    return Cloud<CommerceRequests>().RequestCommerceRegisterProduct(objectType, objectKey, price, amount,
                                                                    secretFlag, std::move(password), Token());
}

Task<vantel::ResponseGetCommerceProductList> CommerceCalls::AsyncGetCommerceMyRegisteredProduct() {
    return Cloud<CommerceRequests>().RequestGetCommerceMyRegisteredProduct(Token());
}

Task<vantel::ResponseCommercePurchase> CommerceCalls::AsyncCommerceCancelProductRegister(
    std::string commerceUuid) {
    return Cloud<CommerceRequests>().RequestCommerceCancelProductRegister(std::move(commerceUuid), Token());
}

// The whole list goes out in one request and brings one answer for all its ids; an empty list is
// sent as well.
Task<vantel::ResponseCommerceSettle> CommerceCalls::AsyncCommerceSettle(
    std::vector<std::string> commerceUuids) {
    return Cloud<CommerceRequests>().RequestCommerceSettle(std::move(commerceUuids), Token());
}

Task<vantel::ResponseGetCommerceProductList> CommerceCalls::AsyncGetMyCommerceTransactionDetail() {
    return Cloud<CommerceRequests>().RequestGetMyCommerceTransactionDetail(Token());
}

// All four arguments are ints, so the compiler would not notice a swapped pair.
Task<vantel::CommercePriceInformationDto> CommerceCalls::AsyncGetCommercePriceInformation(int objectType,
                                                                                          int orbId,
                                                                                          int setEffectId,
                                                                                          int currencyKey) {
    return Cloud<CommerceRequests>().RequestGetCommercePriceInformation(objectType, orbId, setEffectId,
                                                                        currencyKey, Token());
}

// Despite the "Price" in its name, it forwards to RequestGetCommerceValidatePassword and brings
// back validation info, not a price.
Task<vantel::ResponseValidationInfo> CommerceCalls::AsyncGetCommercePriceValidatePassword(
    std::string exchangeUuid, std::string password) {
    return Cloud<CommerceRequests>().RequestGetCommerceValidatePassword(std::move(exchangeUuid),
                                                                        std::move(password), Token());
}

Task<vantel::ResponseGetCommerceProductList> CommerceCalls::AsyncGetCommercePriceInformationById(
    std::string id) {
    return Cloud<CommerceRequests>().RequestGetCommercePriceInformationById(std::move(id), Token());
}

}  // namespace ember
