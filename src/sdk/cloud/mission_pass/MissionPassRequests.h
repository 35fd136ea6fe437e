#pragma once

#include <cstdint>
#include <optional>

#include "sdk/cloud/CloudRequests.h"
#include "sdk/cloud/mission_pass/MissionPassRecords.h"
#include "tables/shared/MissionPassMissionType.h"

namespace ember::vantel {

/// Mission passes: the player's passes, progress of one kind of mission, the three kinds of reward and the
/// purchase. A reward answers with its pass alone; progress and the purchase with every pass. A read whose
/// transfer fails gives nothing and raises no event.
class MissionPassRequests : public CloudRequests {
public:
    using CloudRequests::CloudRequests;

    Task<std::optional<ResponseGetMyMissionPass>> RequestGetMyMissionPass(CancellationToken token) const;
    /// `processAmount` was just done; `totalProcessAmount` is the caller's running total of it, or 0.
    Task<ResponseGetMyMissionPass> RequestMissionPassClearMission(MissionPassMissionType missionType,
                                                                  int64_t processAmount,
                                                                  int64_t totalProcessAmount,
                                                                  CancellationToken token) const;
    Task<ServerDataMissionPass> RequestMissionPassMissionReward(int missionPassId, int missionId,
                                                                CancellationToken token) const;
    Task<ServerDataMissionPass> RequestMissionPassLevelReward(int missionPassId,
                                                              CancellationToken token) const;
    Task<ServerDataMissionPass> RequestMissionPassBonusReward(int missionPassId,
                                                              CancellationToken token) const;
    Task<ResponseGetMyMissionPass> RequestPurchaseMissionPass(int missionPassId,
                                                              CancellationToken token) const;
};

}  // namespace ember::vantel
