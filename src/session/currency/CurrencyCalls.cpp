#include "session/currency/CurrencyCalls.h"

#include "sdk/cloud/currency/CurrencyRequests.h"

namespace ember {

Task<vantel::ResponseBase> CurrencyCalls::ItemConsumeAsync(int64_t paidId, int amount,
                                                           int instantPackageDataId, bool isInstantConsume,
                                                           const std::string& tag) {
    return Cloud<vantel::CurrencyRequests>().ItemConsume(paidId, amount, instantPackageDataId,
                                                         isInstantConsume, tag, Token());
}

Task<vantel::ResponseCurrencyGrant> CurrencyCalls::GrantAsync(vantel::CurrencyGrantSource source,
                                                              int64_t id) {
    return Cloud<vantel::CurrencyRequests>().RequestGrant(source, id, Token());
}

}  // namespace ember
