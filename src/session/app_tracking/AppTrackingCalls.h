#pragma once

#include "sdk/cloud/app_tracking/AppTrackingRecords.h"
#include "session/SessionCalls.h"

namespace ember {

/// The player's tracking choice on the server, which the game presents as the spirit blessing. Both are
/// signed posts, so a refusal comes back as the record of the error's body.
class AppTrackingCalls : public SessionCalls {
public:
    using SessionCalls::SessionCalls;

    /// The stored consent: when it was approved, refused and rewarded.
    Task<vantel::RespenseAppTrackingApprovalDto> AsyncAppTrackingApproval();
    /// Reports the choice; the answer tells whether this report earned the approval reward.
    Task<vantel::RespenseAppTrackingIsRewardDto> RequestAppTrackingApproval(bool approval);
};

}  // namespace ember
