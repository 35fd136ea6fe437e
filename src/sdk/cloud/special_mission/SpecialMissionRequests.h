#pragma once

#include "sdk/cloud/CloudRequests.h"
#include "sdk/cloud/special_mission/SpecialMissionRecords.h"

namespace ember::vantel {

/// The special mission: its start, its state, an extension of its time and the receipt of what its cleared
/// missions earned. The three writes post an empty body.
class SpecialMissionRequests : public CloudRequests {
public:
    using CloudRequests::CloudRequests;

    Task<ResponseGetSpecialMissionDto> AsyncStartSpecialMission(CancellationToken token) const;
    Task<ResponseGetSpecialMissionDto> AsyncSpecialMissionData(CancellationToken token) const;
    Task<ResponseGetSpecialMissionDto> AsyncSpecialMissionExtendTimeLimit(CancellationToken token) const;
    /// Every reward earned and not yet taken; the answer lists what it granted.
    Task<ResponseGetSpecialMissionRewardDto> AsyncGetSpecialMissionReward(CancellationToken token) const;
};

}  // namespace ember::vantel
