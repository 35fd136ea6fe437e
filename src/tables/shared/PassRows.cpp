/*
 * Passes are described in layers: the members shared by both kinds of pass are handed to Fields by
 * PassOfferData, and the derived types call that first, then add their own.
 * PassOfferData::Describe is not virtual, so the static type of the row decides how much is handed
 * over. Through a PassOfferData reference, a mission pass would yield just the shared members.
 */
#include "tables/shared/PassRows.h"

#include "engine/json/Fields.h"

namespace ember::vantel {

void PassOfferData::Describe(Fields& f) {
    f("id", id);
    f("canIap", canIap);
    f("descLmk", descLmk);
    f("durationDay", durationDay);
    f("haxColorkey", haxColorkey);
    f("isService", isService);
    f("memo", memo);
    f("minLevel", minLevel);
    f("minStageId", minStageId);
    f("priceCurrencyAmount", priceCurrencyAmount);
    f("priceCurrencyId", priceCurrencyId);
    f("productId", productId);
    f("renewalTitleResName", renewalTitleResName);
    f("sortingOrder", sortingOrder);
    f("subTitleLmk", subTitleLmk);
    f("titleLmk", titleLmk);
    f("titleResName", titleResName);
    f("worthValue", worthValue);
}

void MissionPassData::Describe(Fields& f) {
    // The qualified name is required, since this Describe hides the inherited one and an
    // unqualified call would recurse without end. Leaving the call out would drop id, price,
    // titles and the other shared members.
    PassOfferData::Describe(f);
    f("bonusRewardCount", bonusRewardCount);
    f("bonusRewardMailBundleId", bonusRewardMailBundleId);
    f("expPerBonusReward", expPerBonusReward);
    f("helpLmk", helpLmk);
    f("minStartTime", minStartTime);
    f("missionPassType", missionPassType);
}

void MissionPassMissionData::Describe(Fields& f) {
    f("id", id);
    f("exp", exp);
    f("memo", memo);
    f("missionPassId", missionPassId);
    f("missionType", missionType);
    f("missionValue", missionValue);
    f("paramArray", paramArray);
    f("passOnlyMission", passOnlyMission);
    f("titleLmk", titleLmk);
}

void MissionPassRewardData::Describe(Fields& f) {
    f("id", id);
    f("levelUpExp", levelUpExp);
    f("missionPassId", missionPassId);
    f("passRewardMailBundleId", passRewardMailBundleId);
    f("rewardMailBundleId", rewardMailBundleId);
}

void SeasonPassConstData::Describe(Fields& f) {
    // The gate's own fields come from the base, so they have to be requested explicitly before the
    // speed mode settings are added.
    ContentGate::Describe(f);
    f("dailyFreeRewardMailBundleIds", dailyFreeRewardMailBundleIds);
    f("maxPlayCount", maxPlayCount);
    f("speedModeMinStageId", speedModeMinStageId);
    f("speedModeTime", speedModeTime);
    f("speedValue", speedValue);
}

void SeasonPassData::Describe(Fields& f) {
    PassOfferData::Describe(f);
    f("buffIds", buffIds);
    f("dailyRewardMailBundleIds", dailyRewardMailBundleIds);
    f("isExistDailyReward", isExistDailyReward);
    f("isSeasonPass", isSeasonPass);
    f("purchaseRewardMailBundleIds", purchaseRewardMailBundleIds);
    f("seasonPassType", seasonPassType);
}

}  // namespace ember::vantel
