#include "session/currency/CurrencyCalls.h"

#include "sdk/cloud/currency/CurrencyRequests.h"

namespace ember {

Task<vantel::ResponseBase> CurrencyCalls::ItemConsumeAsync(int64_t paidId, int amount,
                                                           int instantPackageDataId, bool isInstantConsume,
                                                           const std::string& tag) {
    return Cloud<vantel::CurrencyRequests>().ItemConsume(paidId, amount, instantPackageDataId,
                                                         isInstantConsume, tag, Token());
}

}  // namespace ember
