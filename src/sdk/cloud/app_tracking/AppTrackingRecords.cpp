/*
 * Binds the two app tracking answers to their JSON keys, after the success-code envelope that both
 * extend. Calling f gives back something callable, so pairs can be chained in one statement.
 */
#include "sdk/cloud/app_tracking/AppTrackingRecords.h"

#include "engine/json/Fields.h"

namespace ember::vantel {

void RespenseAppTrackingApprovalDto::Describe(Fields& f) {
    ResponseSuccessCodeBase::Describe(f);
    f("approvalTime", approvalTime)("rejectCount", rejectCount)("firstRejectTime", firstRejectTime);
    f("lastRejectTime", lastRejectTime)("rewardedTime", rewardedTime);
}

void RespenseAppTrackingIsRewardDto::Describe(Fields& f) {
    ResponseSuccessCodeBase::Describe(f);
    f("isRewarded", isRewarded);
}

}  // namespace ember::vantel
