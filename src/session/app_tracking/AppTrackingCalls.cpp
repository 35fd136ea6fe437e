/*
 * Both calls run on the client that the session took last and return the request's task as it is,
 * leaving the caller to await it and read the record.
 */
#include "session/app_tracking/AppTrackingCalls.h"

#include "sdk/cloud/app_tracking/AppTrackingRequests.h"
#include "session/QXVantelManager.h"

namespace ember {

Task<vantel::RespenseAppTrackingApprovalDto> AppTrackingCalls::AsyncAppTrackingApproval() {
    return Cloud<vantel::AppTrackingRequests>().AsyncAppTrackingApproval(Token());
}

Task<vantel::RespenseAppTrackingIsRewardDto> AppTrackingCalls::RequestAppTrackingApproval(bool approval) {
    return Cloud<vantel::AppTrackingRequests>().RequestAppTrackingApproval(approval, Token());
}

}  // namespace ember
