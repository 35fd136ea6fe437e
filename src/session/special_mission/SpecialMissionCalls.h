#pragma once

#include "sdk/cloud/special_mission/SpecialMissionRecords.h"
#include "session/SessionCalls.h"

namespace ember {

/// The special mission on the server, for its model. Each call hands back the answer as it came.
class SpecialMissionCalls : public SessionCalls {
public:
    using SessionCalls::SessionCalls;

    Task<vantel::ResponseGetSpecialMissionDto> AsyncStartSpecialMission();
    Task<vantel::ResponseGetSpecialMissionDto> AsyncSpecialMissionData();
    Task<vantel::ResponseGetSpecialMissionDto> AsyncSpecialMissionExtendTimeLimit();
    /// A signed write despite its name: it receives the rewards.
    Task<vantel::ResponseGetSpecialMissionRewardDto> AsyncGetSpecialMissionReward();
};

}  // namespace ember
