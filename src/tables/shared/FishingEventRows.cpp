/*
 * Pairs the members of the fishing event's rows with their JSON keys. Each function hands its
 * members one by one to the caller's Fields object, changes nothing itself and checks no ranges,
 * so limits have to be kept by the data or by the code that uses the rows. The two catch rows run
 * their shared base's description first and then add their own members.
 */
#include "tables/shared/FishingEventRows.h"

#include "engine/json/Fields.h"

namespace ember::vantel {

void FishingEventConstData::Describe(Fields& f) {
    f("bonusRewardPassMailBundleId", bonusRewardPassMailBundleId);
    f("expertPassCostAmount", expertPassCostAmount);
    f("expertPassCostKey", expertPassCostKey);
    f("jackpotBonusRate", jackpotBonusRate);
    f("jackpotBonusRewardMailBundleId", jackpotBonusRewardMailBundleId);
    f("jackpotDefaultRewardMailBundleId", jackpotDefaultRewardMailBundleId);
    f("jackpotFailRewardMailBundleId", jackpotFailRewardMailBundleId);
    // The recharge time counts for a single lure: at 600 seconds and a `lureMax` of 5, going from
    // no lures to a full stock takes 3000 seconds.
    f("lureChargeTimeSec", lureChargeTimeSec);
    f("lureMax", lureMax);
    // Works with `maxBonusPassRewardCnt`: at 10 lures a reward and at most 3 rewards, lures spent
    // beyond the 30th earn no further bonus.
    f("lurePerBonusPassReward", lurePerBonusPassReward);
    f("masterPassCostAmount", masterPassCostAmount);
    f("masterPassCostKey", masterPassCostKey);
    f("maxBonusPassRewardCnt", maxBonusPassRewardCnt);
    f("minLevel", minLevel);
    f("requireLureCnt", requireLureCnt);
    // Counted in hours, unlike the recharge time above, which is in seconds; 24 warns during the
    // last day.
    f("warningTime", warningTime);
}

void FishingEventMissionData::Describe(Fields& f) {
    f("id", id);
    f("questNameLmk", questNameLmk);
    f("questType", questType);
    f("questValue", questValue);
    f("rewardMailBundleId", rewardMailBundleId);
}

void FishingEventLootData::Describe(Fields& f) {
    f("id", id);
    f("descLmk", descLmk);
    f("iconResName", iconResName);
    f("nameLmk", nameLmk);
    f("point", point);
    f("rate", rate);
    f("resName", resName);
    f("rewardMailBundleId", rewardMailBundleId);
}

void FishingEventNormalLootData::Describe(Fields& f) {
    // `Describe` is not virtual and this one hides the base's, so without this call the id, texts,
    // rate and reward of an ordinary catch would be left out.
    FishingEventLootData::Describe(f);
    f("gauge", gauge);
    f("grade", grade);
}

void FishingEventMythicLootData::Describe(Fields& f) {
    // Called through a reference to the base type, only the eight shared fields would be described
    // and `jackpotPoint` would be skipped, so call it on the mythic type.
    FishingEventLootData::Describe(f);
    f("jackpotPoint", jackpotPoint);
}

void FishingEventPassData::Describe(Fields& f) {
    f("id", id);
    f("exportRewardMailBundleId", exportRewardMailBundleId);
    f("freeRewardMailBundleId", freeRewardMailBundleId);
    f("level", level);
    f("masterRewardMailBundleId", masterRewardMailBundleId);
    f("missionValue", missionValue);
}

void FishingEventPackageData::Describe(Fields& f) {
    f("id", id);
    f("mailBundleId", mailBundleId);
    f("nameLmk", nameLmk);
    f("priceCurrencyAmount", priceCurrencyAmount);
    f("priceCurrencyId", priceCurrencyId);
    f("sellCount", sellCount);
    f("sellType", sellType);
}

void FishingEventStoreData::Describe(Fields& f) {
    f("id", id);
    f("isService", isService);
    f("mailBundleId", mailBundleId);
    f("minPoint", minPoint);
    f("minVersion", minVersion);
    f("nameLmk", nameLmk);
    f("priceCurrencyAmount", priceCurrencyAmount);
    f("priceCurrencyId", priceCurrencyId);
    f("productFinishType", productFinishType);
    f("sellCount", sellCount);
    f("sellType", sellType);
    f("sortingOrder", sortingOrder);
}

}  // namespace ember::vantel
