/*
 * Posts both the read and the update of the app tracking approval. The update has its own path
 * ending and is the one that carries a value, the approval flag.
 */
#include "sdk/cloud/app_tracking/AppTrackingRequests.h"

namespace ember::vantel {

Task<RespenseAppTrackingApprovalDto> AppTrackingRequests::AsyncAppTrackingApproval(
    CancellationToken token) const {
    return PostHmac(token, "{0}/app-tracking-approval/{1}");
}

Task<RespenseAppTrackingIsRewardDto> AppTrackingRequests::RequestAppTrackingApproval(
    bool approval, CancellationToken token) const {
    return PostHmac(token, "{0}/app-tracking-approval/{1}/update", {{"approval", approval}});
}

}  // namespace ember::vantel
