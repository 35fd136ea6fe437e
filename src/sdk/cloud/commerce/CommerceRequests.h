#pragma once

#include <string>
#include <vector>

#include "sdk/cloud/CloudRequests.h"
#include "sdk/cloud/commerce/CommerceRecords.h"

namespace ember::vantel {

/// The trading market between players: searching listings, buying openly or with a secret listing's password,
/// listing, cancelling, settling, prices and the player's history. A list filter goes as a JSON array, empty
/// for no filter; the market's rules are the server's.
class CommerceRequests : public CloudRequests {
public:
    using CloudRequests::CloudRequests;

    /// `priceOrder` is "ASC", "DESC", "ASC_EACH" or "DESC_EACH"; `page` counts from 1 and `count` is its
    /// size.
    Task<ResponseGetCommerceProductList> RequestGetCommerceProductList(
        std::vector<int> objectTypes, std::vector<int> orbTypes, std::vector<int> rarities,
        std::vector<int> enchantLevels, std::string priceOrder, int page, int count,
        std::vector<int> enchantableCounts, std::vector<int> orbSetIds, std::vector<int> currencyKeys,
        CancellationToken token) const;
    Task<ResponseGetCommerceProductList> RequestGetCommerceCurrencyProductList(std::vector<int> currencyKeys,
                                                                               CancellationToken token) const;
    Task<ResponseCommercePurchase> RequestCommercePurchase(std::string commerceUuid,
                                                           CancellationToken token) const;
    Task<ResponseCommercePurchase> RequestCommercePurchaseByPassword(std::string commerceUuid,
                                                                     std::string password,
                                                                     CancellationToken token) const;
    /// `objectKey` is the orb's `orbPkId` for `objectType` 0, the item id for 1; `secretFlag` 1 is secret.
    Task<ResponseCommercePurchase> RequestCommerceRegisterProduct(int objectType, int objectKey, int price,
                                                                  int amount, int secretFlag,
                                                                  std::string password,
                                                                  CancellationToken token) const;
    Task<ResponseGetCommerceProductList> RequestGetCommerceMyRegisteredProduct(CancellationToken token) const;
    Task<ResponseCommercePurchase> RequestCommerceCancelProductRegister(std::string commerceUuid,
                                                                        CancellationToken token) const;
    Task<ResponseCommerceSettle> RequestCommerceSettle(std::vector<std::string> commerceUuids,
                                                       CancellationToken token) const;
    Task<ResponseGetCommerceProductList> RequestGetMyCommerceTransactionDetail(CancellationToken token) const;
    Task<CommercePriceInformationDto> RequestGetCommercePriceInformation(int objectType, int orbId,
                                                                         int setEffectId, int currencyKey,
                                                                         CancellationToken token) const;
    Task<ResponseValidationInfo> RequestGetCommerceValidatePassword(std::string exchangeUuid,
                                                                    std::string password,
                                                                    CancellationToken token) const;
    /// The listings whose text id is `id`, as the player typed it.
    Task<ResponseGetCommerceProductList> RequestGetCommercePriceInformationById(
        std::string id, CancellationToken token) const;
};

}  // namespace ember::vantel
