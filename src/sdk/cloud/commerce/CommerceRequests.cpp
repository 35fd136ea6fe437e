/*
 * Builds the market's calls: reads put their filters into a query through `GetDeserialize`, and
 * changes send named values through `PostHmac`. The first argument given to a route fills `{2}`,
 * as `{0}` and `{1}` are left to the inherited call. Listings come back as
 * `ResponseGetCommerceProductList`, and the `exchangeUuid` of one is what the purchase, cancel,
 * settle and password calls send back to name it. Nothing checks the arguments here, so the
 * server's answer decides whether a call succeeded.
 */
#include "sdk/cloud/commerce/CommerceRequests.h"

namespace ember::vantel {

// Ten arguments fill `{2}` to `{11}` in parameter order. Seven of them are `std::vector<int>`, so
// two exchanged lists still compile and merely filter by the wrong thing.
Task<ResponseGetCommerceProductList> CommerceRequests::RequestGetCommerceProductList(
    std::vector<int> objectTypes, std::vector<int> orbTypes, std::vector<int> rarities,
    std::vector<int> enchantLevels, std::string priceOrder, int page, int count,
    std::vector<int> enchantableCounts, std::vector<int> orbSetIds, std::vector<int> currencyKeys,
    CancellationToken token) const {
    // Placeholders count from the route's start, not from the argument list: `page` is the sixth
    // argument and fills `{7}`, `count` fills `{8}`. With 2 and 20 the query holds
    // `&page=2&count=20`. A new filter belongs at the end as `{12}`, or the later numbers must
    // shift with it.
    return GetDeserialize(token, {"{0}/commerce/{1}/object/list?objectTypes={2}&orbTypes={3}&rarities={4}"
                                  "&enchantLevels={5}&priceOrder={6}&page={7}&count={8}&enchantableCounts={9}"
                                  "&orbSetIds={10}&currencyKeys={11}",
                                  objectTypes, orbTypes, rarities, enchantLevels, priceOrder, page, count,
                                  enchantableCounts, orbSetIds, currencyKeys});
}

// Uses a route apart from the orb search but the same page record, so one reader can handle both
// answers.
Task<ResponseGetCommerceProductList> CommerceRequests::RequestGetCommerceCurrencyProductList(
    std::vector<int> currencyKeys, CancellationToken token) const {
    return GetDeserialize(token, {"{0}/commerce/{1}/currency/information?currencyKeys={2}", currencyKeys});
}

// The parameter is called `commerceUuid`, but the key sent is `exchangeUuid`, the name a listing
// carries.
Task<ResponseCommercePurchase> CommerceRequests::RequestCommercePurchase(std::string commerceUuid,
                                                                         CancellationToken token) const {
    return PostHmac(token, "{0}/commerce/{1}/object/purchase/", {{"exchangeUuid", commerceUuid}});
}

// Same route as the open purchase; the added `password` key is the sole difference in the request.
Task<ResponseCommercePurchase> CommerceRequests::RequestCommercePurchaseByPassword(
    std::string commerceUuid, std::string password, CancellationToken token) const {
    return PostHmac(token, "{0}/commerce/{1}/object/purchase/",
                    {{"exchangeUuid", commerceUuid}, {"password", password}});
}

// `secretFlag` is an `int` and `password` is sent even when the flag is 0, so an open listing
// still needs a value for it.
Task<ResponseCommercePurchase> CommerceRequests::RequestCommerceRegisterProduct(
    int objectType, int objectKey, int price, int amount, int secretFlag, std::string password,
    CancellationToken token) const {
    return PostHmac(token, "{0}/commerce/{1}/object/registration/",
                    {{"objectType", objectType},
                     {"objectKey", objectKey},
                     {"price", price},
                     {"amount", amount},
                     {"secretFlag", secretFlag},
                     {"password", password}});
}

// Takes no player argument: the route ends in `me`, and the answer is a page like the search's.
Task<ResponseGetCommerceProductList> CommerceRequests::RequestGetCommerceMyRegisteredProduct(
    CancellationToken token) const {
    return GetDeserialize(token, "{0}/commerce/{1}/object/me/");
}

Task<ResponseCommercePurchase> CommerceRequests::RequestCommerceCancelProductRegister(
    std::string commerceUuid, CancellationToken token) const {
    return PostHmac(token, "{0}/commerce/{1}/object/registration-cancel/", {{"exchangeUuid", commerceUuid}});
}

// Settles several listings in one call: the key is the plural `exchangeUuids` and its value a
// list, even for a single listing. The answer holds one sum, `totalReward`, and no split by
// listing.
Task<ResponseCommerceSettle> CommerceRequests::RequestCommerceSettle(std::vector<std::string> commerceUuids,
                                                                     CancellationToken token) const {
    return PostHmac(token, "{0}/commerce/{1}/object/settlement/", {{"exchangeUuids", commerceUuids}});
}

Task<ResponseGetCommerceProductList> CommerceRequests::RequestGetMyCommerceTransactionDetail(
    CancellationToken token) const {
    return GetDeserialize(token, "{0}/commerce/{1}/object/record/me");
}

// All four values go into the query whatever `objectType` is, so the caller fills in those that do
// not apply as well.
Task<CommercePriceInformationDto> CommerceRequests::RequestGetCommercePriceInformation(
    int objectType, int orbId, int setEffectId, int currencyKey, CancellationToken token) const {
    return GetDeserialize(token, {"{0}/commerce/{1}/object/price-information?objectType={2}&orbId={3}"
                                  "&setEffectId={4}&currencyKey={5}",
                                  objectType, orbId, setEffectId, currencyKey});
}

// Posts in spite of the `Get` in its name. It sends the same two keys as the purchase by password,
// but to a route of its own, and it answers with the attempt count instead of a purchase.
Task<ResponseValidationInfo> CommerceRequests::RequestGetCommerceValidatePassword(
    std::string exchangeUuid, std::string password, CancellationToken token) const {
    return PostHmac(token, "{0}/commerce/{1}/validate/password/",
                    {{"exchangeUuid", exchangeUuid}, {"password", password}});
}

// Answers with listings, not with a `CommercePriceInformationDto` as the name may suggest; `id` is
// matched against `stringId`, not the numeric `id` of a listing.
Task<ResponseGetCommerceProductList> CommerceRequests::RequestGetCommercePriceInformationById(
    std::string id, CancellationToken token) const {
    return GetDeserialize(token, {"{0}/commerce/{1}/search/string-id?stringId={2}", id});
}

}  // namespace ember::vantel
