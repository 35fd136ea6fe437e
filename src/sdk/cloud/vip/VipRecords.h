#pragma once

#include <string>

#include "sdk/cloud/CloudRecords.h"

namespace ember::vantel {

/// The player's VIP rank.
struct ResponseGetVipStatus : ResponseBase {
    int vipLevel = 0;
    /// Today's daily reward can still be collected.
    bool canReceiveReward = false;

    void Describe(Fields& f);
};

}  // namespace ember::vantel
