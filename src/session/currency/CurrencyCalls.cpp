/*
 * Turns each currency call into one request to the server, with Token() added as the last
 * argument. Amounts and ids go out unchecked and no balance is kept here, so the outcome has to be
 * read from the Task's record.
 */
#include "session/currency/CurrencyCalls.h"

#include "sdk/cloud/currency/CurrencyRequests.h"

namespace ember {

Task<vantel::ResponseBase> CurrencyCalls::ItemConsumeAsync(int64_t paidId, int amount,
                                                           int instantPackageDataId, bool isInstantConsume,
                                                           const std::string& tag) {
    return Cloud<vantel::CurrencyRequests>().ItemConsume(paidId, amount, instantPackageDataId,
                                                         isInstantConsume, tag, Token());
}

Task<vantel::ResponseBase> CurrencyCalls::SpendAsync(const vantel::PendingSpend& spend) {
    return Cloud<vantel::CurrencyRequests>().Spend(spend, Token());
}

// Answers with the same record type as GrantAsync, so a returned spend and a grant can be taken in
// by one path.
Task<vantel::ResponseCurrencyGrant> CurrencyCalls::ReturnSpendAsync(const std::string& spendId) {
    return Cloud<vantel::CurrencyRequests>().ReturnSpend(spendId, Token());
}

Task<vantel::ResponseCurrencyGrant> CurrencyCalls::GrantAsync(const vantel::PendingGrant& grant) {
    return Cloud<vantel::CurrencyRequests>().Grant(grant, Token());
}

Task<vantel::ResponseOpenStorePurchase> CurrencyCalls::OpenStorePurchaseAsync(
    vantel::CurrencyGrantSource source, int64_t id) {
    return Cloud<vantel::CurrencyRequests>().OpenStorePurchase(source, id, Token());
}

}  // namespace ember
