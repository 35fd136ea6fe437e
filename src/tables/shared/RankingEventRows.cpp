/*
 * Hands the ranking event tables to Fields, one keyed call per member. The rows refer to each
 * other by plain integers: a rotation slot names its event, while missions, rewards and products
 * name the slot rather than the event. One event can therefore carry different missions and prices
 * in different slots. These references are passed on without being looked up.
 */
#include "tables/shared/RankingEventRows.h"

#include "engine/json/Fields.h"

namespace ember::vantel {

void RankingEventConstantData::Describe(Fields& f) {
    f("iconLmk", iconLmk);
    f("isService", isService);
    f("maxRankingCount", maxRankingCount);
}

void RankingEventData::Describe(Fields& f) {
    f("id", id);
    f("descLmk", descLmk);
    f("hasMissionReward", hasMissionReward);
    f("hasRanking", hasRanking);
    f("hasRankingReward", hasRankingReward);
    f("hasRedgemProduct", hasRedgemProduct);
    f("memo", memo);
    f("missionStateFormLmk", missionStateFormLmk);
    f("missionType", missionType);
    f("paramArray", paramArray);
    f("renewalThumbnailUrl", renewalThumbnailUrl);
    f("thumbnailUrl", thumbnailUrl);
    f("titleLmk", titleLmk);
}

// With startDelayDay 7 and eventDurationDay 3, the first run begins 7 days after the server's
// creation and lasts 3 days; eventIntervalDay matters only when isLoop is set.
void RankingEventRotationData::Describe(Fields& f) {
    f("id", id);
    f("eventDurationDay", eventDurationDay);
    f("eventIntervalDay", eventIntervalDay);
    f("isLoop", isLoop);
    f("isService", isService);
    f("minVersion", minVersion);
    f("rankingEventId", rankingEventId);
    f("startDelayDay", startDelayDay);
}

void RankingEventMissionData::Describe(Fields& f) {
    f("id", id);
    f("mailBundleIds", mailBundleIds);
    f("missionCurrencyId", missionCurrencyId);
    // The goal is 64 bits wide, so it can exceed the 2147483647 that fits the int members around
    // it.
    f("missionGoalAmount", missionGoalAmount);
    f("pageIndex", pageIndex);
    f("rankingEventRotationDataId", rankingEventRotationDataId);
    f("sortingOrder", sortingOrder);
}

void RankingEventRewardData::Describe(Fields& f) {
    f("id", id);
    f("mailBundleIds", mailBundleIds);
    f("maxRank", maxRank);
    f("minRank", minRank);
    f("rankingEventRotationDataId", rankingEventRotationDataId);
}

void RankingEventProductData::Describe(Fields& f) {
    f("id", id);
    f("isSellOnSpecificEventRotation", isSellOnSpecificEventRotation);
    f("isService", isService);
    f("mailBundleIds", mailBundleIds);
    f("nameLmk", nameLmk);
    f("priceCurrencyAmount", priceCurrencyAmount);
    f("priceCurrencyId", priceCurrencyId);
    // The key here lacks the "Data" that the mission and reward rows have in theirs, so the two
    // spellings are not interchangeable.
    f("rankingEventRotationId", rankingEventRotationId);
    f("rewardCurrencyAmount", rewardCurrencyAmount);
    f("rewardCurrencyId", rewardCurrencyId);
    f("sellCount", sellCount);
    f("sellEndTimeIsoString", sellEndTimeIsoString);
    f("sellStartTimeIsoString", sellStartTimeIsoString);
    // IsCountedLimit compares with None alone, so Undefined still counts the units sold.
    f("sellType", sellType);
    f("sortingOrder", sortingOrder);
}

}  // namespace ember::vantel
