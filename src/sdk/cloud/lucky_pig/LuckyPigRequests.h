#pragma once

#include "sdk/cloud/CloudRequests.h"
#include "sdk/cloud/lucky_pig/LuckyPigRecords.h"

namespace ember::vantel {

/// The lucky pig event. Each request answers with the whole state of the event.
class LuckyPigRequests : public CloudRequests {
public:
    using CloudRequests::CloudRequests;

    Task<ResponseLuckyPigDto> AsyncLuckyPigData(CancellationToken token) const;

    /// Spends the coins for red gems.
    Task<ResponseLuckyPigDto> AsyncGetLuckyPigReward(CancellationToken token) const;

    /// Collects the coins that can be collected now.
    Task<ResponseLuckyPigDto> AsyncGetLuckyPigCoinObtain(CancellationToken token) const;
};

}  // namespace ember::vantel
