#pragma once

#include <string>

#include "sdk/cloud/CloudRecords.h"

// The player's answer to the device's app tracking question, which the game presents as the spirit blessing.

namespace ember::vantel {

struct RespenseAppTrackingApprovalDto : ResponseSuccessCodeBase {
    std::string approvalTime;
    int rejectCount = 0;
    std::string firstRejectTime;
    std::string lastRejectTime;
    std::string rewardedTime;

    void Describe(Fields& f);
};

struct RespenseAppTrackingIsRewardDto : ResponseSuccessCodeBase {
    /// The approval reward was given now.
    bool isRewarded = false;

    void Describe(Fields& f);
};

}  // namespace ember::vantel
