#pragma once

#include "sdk/cloud/CloudRequests.h"
#include "sdk/cloud/integrated/IntegratedRecords.h"

namespace ember::vantel {

/// The one request that loads the state of every feature at login.
class IntegratedRequests : public CloudRequests {
public:
    using CloudRequests::CloudRequests;

    Task<ResponseGetIntegrated> RequestGetIntegrated(CancellationToken token) const;
};

}  // namespace ember::vantel
