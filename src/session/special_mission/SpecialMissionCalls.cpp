/*
 * Forwards the special mission's start, reading, time extension and reward to the server,
 * returning each task unawaited. Starting, reading and extending answer with the same record type,
 * so a caller can take the mission's state from whichever of them it made last.
 */
#include "session/special_mission/SpecialMissionCalls.h"

#include "sdk/cloud/special_mission/SpecialMissionRequests.h"

namespace ember {

Task<vantel::ResponseGetSpecialMissionDto> SpecialMissionCalls::AsyncStartSpecialMission() {
    return Cloud<vantel::SpecialMissionRequests>().AsyncStartSpecialMission(Token());
}

Task<vantel::ResponseGetSpecialMissionDto> SpecialMissionCalls::AsyncSpecialMissionData() {
    return Cloud<vantel::SpecialMissionRequests>().AsyncSpecialMissionData(Token());
}

Task<vantel::ResponseGetSpecialMissionDto> SpecialMissionCalls::AsyncSpecialMissionExtendTimeLimit() {
    return Cloud<vantel::SpecialMissionRequests>().AsyncSpecialMissionExtendTimeLimit(Token());
}

Task<vantel::ResponseGetSpecialMissionRewardDto> SpecialMissionCalls::AsyncGetSpecialMissionReward() {
    return Cloud<vantel::SpecialMissionRequests>().AsyncGetSpecialMissionReward(Token());
}

}  // namespace ember
