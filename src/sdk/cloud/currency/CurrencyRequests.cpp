#include "sdk/cloud/currency/CurrencyRequests.h"

namespace ember::vantel {

Task<ResponseBase> CurrencyRequests::RequestItemConsume(int64_t paidId, int amount, int instantPackageDataId,
                                                        bool isInstantConsume, const std::string& tag,
                                                        CancellationToken token) const {
    return PostHmac(token, "{0}/currency/{1}/consume/redgem",
                    {{"key", paidId},
                     {"amount", amount},
                     {"tag", tag},
                     {"isInstantConsume", isInstantConsume},
                     {"instantPackageDataId", instantPackageDataId}});
}

Task<ResponseCurrencyGrant> CurrencyRequests::RequestGrant(CurrencyGrantSource source, int64_t id,
                                                           CancellationToken token) const {
    return PostHmac(token, "{0}/currency/{1}/grant", {{"source", static_cast<int>(source)}, {"id", id}});
}

}  // namespace ember::vantel
