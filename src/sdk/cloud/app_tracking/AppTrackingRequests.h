#pragma once

#include "sdk/cloud/CloudRequests.h"
#include "sdk/cloud/app_tracking/AppTrackingRecords.h"

namespace ember::vantel {

/// The app tracking approval. Even the read is a signed post with an empty body.
class AppTrackingRequests : public CloudRequests {
public:
    using CloudRequests::CloudRequests;

    Task<RespenseAppTrackingApprovalDto> AsyncAppTrackingApproval(CancellationToken token) const;
    /// True when the player allowed tracking on the device.
    Task<RespenseAppTrackingIsRewardDto> RequestAppTrackingApproval(bool approval,
                                                                    CancellationToken token) const;
};

}  // namespace ember::vantel
