/*
 * Builds the mission pass calls and hands on the task of the base class helper without awaiting
 * it. The read is a GET, and everything that changes a pass is posted through `PostHmac`.
 */
#include "sdk/cloud/mission_pass/MissionPassRequests.h"

namespace ember::vantel {

Task<std::optional<ResponseGetMyMissionPass>> MissionPassRequests::RequestGetMyMissionPass(
    CancellationToken token) const {
    // Unlike the posts, this answer is optional: an empty one means the transfer failed, not that
    // the player has no passes.
    return GetDeserialize(token, "{0}/mission-pass/{1}");
}

Task<ResponseGetMyMissionPass> MissionPassRequests::RequestMissionPassClearMission(
    MissionPassMissionType missionType, int64_t processAmount, int64_t totalProcessAmount,
    CancellationToken token) const {
    // The mission type goes out as its number, so renumbering the enum would change what the
    // server is told. Both amounts stay 64 bits wide.
    return PostHmac(token, "{0}/mission-pass/{1}/clear/mission",
                    {{"missionType", static_cast<int>(missionType)},
                     {"processAmount", processAmount},
                     {"totalProcessAmount", totalProcessAmount}});
}

Task<ServerDataMissionPass> MissionPassRequests::RequestMissionPassMissionReward(
    int missionPassId, int missionId, CancellationToken token) const {
    return PostHmac(token, "{0}/mission-pass/{1}/receive/mission/reward",
                    {{"missionPassId", missionPassId}, {"missionId", missionId}});
}

Task<ServerDataMissionPass> MissionPassRequests::RequestMissionPassLevelReward(
    int missionPassId, CancellationToken token) const {
    // The body names the pass but no level, so a caller can't ask for one level's reward.
    return PostHmac(token, "{0}/mission-pass/{1}/receive/level/reward", {{"missionPassId", missionPassId}});
}

Task<ServerDataMissionPass> MissionPassRequests::RequestMissionPassBonusReward(
    int missionPassId, CancellationToken token) const {
    return PostHmac(token, "{0}/mission-pass/{1}/receive/bonus/reward", {{"missionPassId", missionPassId}});
}

Task<ResponseGetMyMissionPass> MissionPassRequests::RequestPurchaseMissionPass(
    int missionPassId, CancellationToken token) const {
    return PostHmac(token, "{0}/mission-pass/{1}/purchase", {{"missionPassId", missionPassId}});
}

}  // namespace ember::vantel
