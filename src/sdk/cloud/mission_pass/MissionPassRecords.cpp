/*
 * Names the JSON keys of a mission pass and of the level and mission entries nested in it. A call
 * to `Fields` can be chained, so the grouping into lines is only layout.
 */
#include "sdk/cloud/mission_pass/MissionPassRecords.h"

#include "engine/json/Fields.h"

namespace ember::vantel {

void cloud::MissionPassRewardData::Describe(Fields& f) {
    f("id", id)("missionPassId", missionPassId)("rewardMailBundleId", rewardMailBundleId);
    f("passRewardMailBundleId", passRewardMailBundleId)("isRewarded", isRewarded);
    f("isPassRewarded", isPassRewarded)("levelUpExp", levelUpExp);
}

void cloud::MissionPassMissionData::Describe(Fields& f) {
    f("id", id)("missionPassId", missionPassId)("missionType", missionType)("missionValue", missionValue);
    f("passOnlyMission", passOnlyMission)("exp", exp)("processAmount", processAmount);
    f("isRewarded", isRewarded);
}

void ServerDataMissionPass::Describe(Fields& f) {
    // Needed because the reward calls answer with this record alone, as their whole envelope.
    ResponseBase::Describe(f);
    f("rewardedBundles", rewardedBundles)("missionPassId", missionPassId);
    f("startTime", startTime)("endTime", endTime)("level", level)("exp", exp)("restExp", restExp);
    f("alreadyReceivedBonusRewardCount", alreadyReceivedBonusRewardCount);
    f("bonusRewardLimit", bonusRewardLimit)("canReceivedBonusRewardCount", canReceivedBonusRewardCount);
    // Each element of these two lists is described by the matching method above.
    f("isPassActive", isPassActive)("rewardInfo", rewardInfo)("missionInfo", missionInfo);
}

void ResponseGetMyMissionPass::Describe(Fields& f) {
    ResponseBase::Describe(f);
    // Each pass is an envelope too, so the keys of `ResponseBase` are described again inside every
    // element.
    f("missionPasses", missionPasses);
}

}  // namespace ember::vantel
