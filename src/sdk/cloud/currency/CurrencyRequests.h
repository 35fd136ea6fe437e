#pragma once

#include <cstdint>
#include <string>

#include "sdk/cloud/CloudRequests.h"
#include "sdk/cloud/currency/CurrencyRecords.h"

namespace ember::vantel {

/// Spends and grants the currencies that the server counts.
class CurrencyRequests : public CloudRequests {
public:
    using CloudRequests::CloudRequests;

    Task<ResponseBase> RequestItemConsume(int64_t paidId, int amount, int instantPackageDataId,
                                          bool isInstantConsume, const std::string& tag,
                                          CancellationToken token) const;
    Task<ResponseBase> ItemConsume(int64_t paidId, int amount, int instantPackageDataId,
                                   bool isInstantConsume, const std::string& tag,
                                   CancellationToken token) const {
        return RequestItemConsume(paidId, amount, instantPackageDataId, isInstantConsume, tag, token);
    }

    /// Reports a gain that the game granted itself; the server counts what the named row pays.
    Task<ResponseCurrencyGrant> RequestGrant(CurrencyGrantSource source, int64_t id,
                                             CancellationToken token) const;
};

}  // namespace ember::vantel
