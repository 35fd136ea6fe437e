/*
 * Posts spends, returns and grants of the server's currencies, each as one signed call. An id in
 * the body links the calls: `ReturnSpend` names the `spendId` that `Spend` sent, and a paid
 * `Grant` names the purchase that `OpenStorePurchase` opened before.
 */
#include "sdk/cloud/currency/CurrencyRequests.h"

namespace ember::vantel {

Task<ResponseBase> CurrencyRequests::RequestItemConsume(int64_t paidId, int amount, int instantPackageDataId,
                                                        bool isInstantConsume, const std::string& tag,
                                                        CancellationToken token) const {
    // No `spendId` is set here; a spend that may have to be returned goes through `Spend` with its
    // id filled in.
    return Spend({.key = paidId,
                  .amount = amount,
                  .instantPackageDataId = instantPackageDataId,
                  .isInstantConsume = isInstantConsume,
                  .tag = tag},
                 token);
}

Task<ResponseBase> CurrencyRequests::Spend(const PendingSpend& spend, CancellationToken token) const {
    // The record's `characterId` is not among the fields sent.
    return PostHmac(token, "{0}/currency/{1}/consume/redgem",
                    {{"key", spend.key},
                     {"amount", spend.amount},
                     {"tag", spend.tag},
                     {"isInstantConsume", spend.isInstantConsume},
                     {"instantPackageDataId", spend.instantPackageDataId},
                     {"spendId", spend.spendId}});
}

Task<ResponseCurrencyGrant> CurrencyRequests::ReturnSpend(const std::string& spendId,
                                                          CancellationToken token) const {
    return PostHmac(token, "{0}/currency/{1}/consume/return", {{"spendId", spendId}});
}

Task<ResponseCurrencyGrant> CurrencyRequests::Grant(const PendingGrant& grant,
                                                    CancellationToken token) const {
    // The source travels as its number, so `StorePurchase` is sent as 2; renumbering the enum
    // would change what a request or a saved grant means.
    return PostHmac(
        token, "{0}/currency/{1}/grant",
        {{"source", static_cast<int>(grant.source)}, {"id", grant.id}, {"grantId", grant.grantId}});
}

Task<ResponseOpenStorePurchase> CurrencyRequests::OpenStorePurchase(CurrencyGrantSource source, int64_t id,
                                                                    CancellationToken token) const {
    return PostHmac(token, "{0}/currency/{1}/purchase/open",
                    {{"source", static_cast<int>(source)}, {"id", id}});
}

}  // namespace ember::vantel
