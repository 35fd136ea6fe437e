/*
 * Builds the special mission calls, of which the state is a Get and the rest are posts without
 * fields. Start, read and extend share one record type, so a caller can take the new state from
 * whichever answer it gets.
 */
#include "sdk/cloud/special_mission/SpecialMissionRequests.h"

namespace ember::vantel {

Task<ResponseGetSpecialMissionDto> SpecialMissionRequests::AsyncStartSpecialMission(
    CancellationToken token) const {
    return PostHmac(token, "{0}/special-mission/{1}/start");
}

Task<ResponseGetSpecialMissionDto> SpecialMissionRequests::AsyncSpecialMissionData(
    CancellationToken token) const {
    return Get(token, "{0}/special-mission/{1}");
}

Task<ResponseGetSpecialMissionDto> SpecialMissionRequests::AsyncSpecialMissionExtendTimeLimit(
    CancellationToken token) const {
    return PostHmac(token, "{0}/special-mission/{1}/extend");
}

Task<ResponseGetSpecialMissionRewardDto> SpecialMissionRequests::AsyncGetSpecialMissionReward(
    CancellationToken token) const {
    return PostHmac(token, "{0}/special-mission/{1}/receive/reward");
}

}  // namespace ember::vantel
