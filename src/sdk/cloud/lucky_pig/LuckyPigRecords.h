#pragma once

#include <string>

#include "sdk/cloud/CloudRecords.h"

namespace ember::vantel {

/// The whole state of the player's lucky pig event, in which coins are collected and spent for red gems.
struct ResponseLuckyPigDto : ResponseSuccessCodeBase {
    /// ISO 8601, in UTC.
    std::string eventStartTime;
    std::string eventEndTime;
    int purchaseDataId = 0;
    /// The row of the static lucky pig data whose red gems the next coin use gives.
    int rewardDataId = 0;
    int leftCoinAmount = 0;
    int obtainableCoinAmount = 0;
    /// The purchases that fill the gauge, and those made so far.
    int maxPurchaseAmount = 0;
    int currPurchaseAmount = 0;
    /// What the coin use just made won.
    int obtainRedgemAmount = 0;
    int usedCoinAmount = 0;

    void Describe(Fields& f);
};

}  // namespace ember::vantel
