#pragma once

#include <cstdint>
#include <string>

#include "sdk/cloud/CloudRequests.h"

namespace ember::vantel {

/// Spends the paid currency, which the server keeps.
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
};

}  // namespace ember::vantel
