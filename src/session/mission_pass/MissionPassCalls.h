#pragma once

#include <cstdint>
#include <optional>

#include "sdk/cloud/mission_pass/MissionPassRecords.h"
#include "session/SessionCalls.h"
#include "tables/shared/MissionPassMissionType.h"

namespace ember {

/// The character's mission passes on the server: the read, progress of one kind of mission, the mission,
/// level and bonus rewards and the purchase. The read gives nothing when its transfer fails.
class MissionPassCalls : public SessionCalls {
public:
    using SessionCalls::SessionCalls;

    Task<std::optional<vantel::ResponseGetMyMissionPass>> AsyncGetMyMissionPass();
    Task<vantel::ResponseGetMyMissionPass> AsyncMissionPassClearMission(
        vantel::MissionPassMissionType missionType, int64_t processAmount, int64_t totalProcessAmount);
    Task<vantel::ServerDataMissionPass> AsyncMissionPassMissionReward(int missionPassId, int missionId);
    Task<vantel::ServerDataMissionPass> AsyncMissionPassLevelReward(int missionPassId);
    Task<vantel::ServerDataMissionPass> AsyncMissionPassBonusReward(int missionPassId);
    Task<vantel::ResponseGetMyMissionPass> AsyncPurchaseMissionPass(int missionPassId);
};

}  // namespace ember
