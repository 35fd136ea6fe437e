#include "tables/shared/PassRows.h"

#include "engine/json/Fields.h"

namespace ember::vantel {

void MissionPassData::Describe(Fields& f) {
    f("id", id);
    f("bonusRewardCount", bonusRewardCount);
    f("bonusRewardMailBundleId", bonusRewardMailBundleId);
    f("canIap", canIap);
    f("descLmk", descLmk);
    f("durationDay", durationDay);
    f("expPerBonusReward", expPerBonusReward);
    f("haxColorkey", haxColorkey);
    f("helpLmk", helpLmk);
    f("isService", isService);
    f("memo", memo);
    f("minLevel", minLevel);
    f("minStageId", minStageId);
    f("minStartTime", minStartTime);
    f("missionPassType", missionPassType);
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
    ContentGate::Describe(f);
    f("dailyFreeRewardMailBundleIds", dailyFreeRewardMailBundleIds);
    f("maxPlayCount", maxPlayCount);
    f("speedModeMinStageId", speedModeMinStageId);
    f("speedModeTime", speedModeTime);
    f("speedValue", speedValue);
}

void SeasonPassData::Describe(Fields& f) {
    f("id", id);
    f("buffIds", buffIds);
    f("canIap", canIap);
    f("dailyRewardMailBundleIds", dailyRewardMailBundleIds);
    f("descLmk", descLmk);
    f("durationDay", durationDay);
    f("haxColorkey", haxColorkey);
    f("isExistDailyReward", isExistDailyReward);
    f("isSeasonPass", isSeasonPass);
    f("isService", isService);
    f("memo", memo);
    f("minLevel", minLevel);
    f("minStageId", minStageId);
    f("priceCurrencyAmount", priceCurrencyAmount);
    f("priceCurrencyId", priceCurrencyId);
    f("productId", productId);
    f("purchaseRewardMailBundleIds", purchaseRewardMailBundleIds);
    f("renewalTitleResName", renewalTitleResName);
    f("seasonPassType", seasonPassType);
    f("sortingOrder", sortingOrder);
    f("subTitleLmk", subTitleLmk);
    f("titleLmk", titleLmk);
    f("titleResName", titleResName);
    f("worthValue", worthValue);
}

void SeasonPassBuffData::Describe(Fields& f) {
    f("id", id);
    f("buffType", buffType);
    f("buffValues", buffValues);
    f("defaultFormLmk", defaultFormLmk);
    f("descFormLmk", descFormLmk);
    f("descLmk", descLmk);
    f("isService", isService);
    f("memo", memo);
    f("minLevel", minLevel);
    f("resName", resName);
    f("titleFormLmk", titleFormLmk);
    f("titleLmk", titleLmk);
}

}  // namespace ember::vantel
