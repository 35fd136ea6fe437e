/*
 * Binds the special mission's state and reward records to their JSON keys, with calls chained
 * where fields belong together. The quoted names are the wire names, so renaming a member must
 * leave them as they are.
 */
#include "sdk/cloud/special_mission/SpecialMissionRecords.h"

#include "engine/json/Fields.h"

namespace ember::vantel {

void SpecialMissionDataDto::Describe(Fields& f) {
    f("missionId", missionId)("isCleared", isCleared);
}

void SpecialMissionRewardDataDto::Describe(Fields& f) {
    f("rewardId", rewardId)("rewardMailBundleId", rewardMailBundleId)("isRewarded", isRewarded);
}

void ResponseGetSpecialMissionDto::Describe(Fields& f) {
    ResponseSuccessCodeBase::Describe(f);
    f("extendCount", extendCount)("extendCountLimit", extendCountLimit);
    f("eventStartTime", eventStartTime)("eventEndTime", eventEndTime);
    f("mission", mission)("missionReward", missionReward);
}

void SpecialMissionRewardDto::Describe(Fields& f) {
    f("itemId", itemId)("itemCount", itemCount)("mailType", mailType);
}

// The base here is ResponseBase, not the success-code base that the state record describes.
void ResponseGetSpecialMissionRewardDto::Describe(Fields& f) {
    ResponseBase::Describe(f);
    f("receivedBundles", receivedBundles);
}

}  // namespace ember::vantel
