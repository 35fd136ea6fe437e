/*
 * Sends the mission pass calls to `MissionPassRequests` with the session's token and returns each
 * task unread. The read, the progress report and the purchase answer with
 * `ResponseGetMyMissionPass`, whereas the three reward calls answer with a
 * `ServerDataMissionPass`, so a caller has two kinds of result to handle.
 */
#include "session/mission_pass/MissionPassCalls.h"

#include "sdk/cloud/mission_pass/MissionPassRequests.h"

namespace ember {

Task<std::optional<vantel::ResponseGetMyMissionPass>> MissionPassCalls::AsyncGetMyMissionPass() {
    return Cloud<vantel::MissionPassRequests>().RequestGetMyMissionPass(Token());
}

// Both amounts are `int64_t`, so a swap still compiles: the processed amount goes before the
// total.
Task<vantel::ResponseGetMyMissionPass> MissionPassCalls::AsyncMissionPassClearMission(
    vantel::MissionPassMissionType missionType, int64_t processAmount, int64_t totalProcessAmount) {
    return Cloud<vantel::MissionPassRequests>().RequestMissionPassClearMission(missionType, processAmount,
                                                                               totalProcessAmount, Token());
}

Task<vantel::ServerDataMissionPass> MissionPassCalls::AsyncMissionPassMissionReward(int missionPassId,
                                                                                    int missionId) {
    return Cloud<vantel::MissionPassRequests>().RequestMissionPassMissionReward(missionPassId, missionId,
                                                                                Token());
}

// Names the pass but no level, so the caller cannot pick out one level's reward; the mission
// reward above does take a mission id.
Task<vantel::ServerDataMissionPass> MissionPassCalls::AsyncMissionPassLevelReward(int missionPassId) {
    return Cloud<vantel::MissionPassRequests>().RequestMissionPassLevelReward(missionPassId, Token());
}

Task<vantel::ServerDataMissionPass> MissionPassCalls::AsyncMissionPassBonusReward(int missionPassId) {
    return Cloud<vantel::MissionPassRequests>().RequestMissionPassBonusReward(missionPassId, Token());
}

Task<vantel::ResponseGetMyMissionPass> MissionPassCalls::AsyncPurchaseMissionPass(int missionPassId) {
    return Cloud<vantel::MissionPassRequests>().RequestPurchaseMissionPass(missionPassId, Token());
}

}  // namespace ember
