/*
 * Binds the members of the summon event rows to their JSON keys: the event itself, its attendance,
 * summons, missions, products and ranking rewards, and its dungeon with the rewards by score. The
 * other rows name their event by number, either as summonEventId or as eventId. Only the product
 * row extends another row.
 */
#include "tables/shared/SummonEventRows.h"

#include "engine/json/Fields.h"

namespace ember::vantel {

void SummonEventData::Describe(Fields& f) {
    f("id", id);
    f("activeContentTypes", activeContentTypes);
    f("addPivotType", addPivotType);
    f("attendanceGuideLmk", attendanceGuideLmk);
    f("eventActiveDay", eventActiveDay);
    f("eventCurrencies", eventCurrencies);
    f("eventDurationDay", eventDurationDay);
    f("eventIntervalDay", eventIntervalDay);
    f("eventMissionLmk", eventMissionLmk);
    f("eventNameLmk", eventNameLmk);
    f("eventSummonLmk", eventSummonLmk);
    // The three fixed times are separate keys from the day counts above, and the shop has a finish
    // time of its own. Nothing here checks one against another.
    f("fixedEventFinishTime", fixedEventFinishTime);
    f("fixedEventShopFinishTime", fixedEventShopFinishTime);
    f("fixedEventStartTime", fixedEventStartTime);
    f("isLoop", isLoop);
    f("isService", isService);
    f("memo", memo);
    f("minLevel", minLevel);
    f("minVersion", minVersion);
    f("renewalSubThumbnailUrl", renewalSubThumbnailUrl);
    f("renewalThumbnailUrl", renewalThumbnailUrl);
    f("startDelayDay", startDelayDay);
    f("subThumbnailUrl", subThumbnailUrl);
    f("summonCostKey", summonCostKey);
    f("summonCostValue", summonCostValue);
    f("thumbnailUrl", thumbnailUrl);
}

void SummonEventAttendanceData::Describe(Fields& f) {
    f("id", id);
    f("dayIndex", dayIndex);
    f("mailBundleIds", mailBundleIds);
    f("memo", memo);
    // Attendance, summon and mission rows use this key, while product, ranking, dungeon and score
    // rows use eventId. Keys are matched as text, so a row must keep the one its data is written
    // with.
    f("summonEventId", summonEventId);
}

void SummonEventSummonData::Describe(Fields& f) {
    f("id", id);
    f("forceNameLmk", forceNameLmk);
    f("forceResName", forceResName);
    f("mailBundleIds", mailBundleIds);
    f("memo", memo);
    f("sortingOrder", sortingOrder);
    f("summonChance", summonChance);
    f("summonEventId", summonEventId);
}

void SummonEventMissionData::Describe(Fields& f) {
    f("id", id);
    f("mailBundleIds", mailBundleIds);
    f("missionGroup", missionGroup);
    f("missionParams", missionParams);
    f("missionType", missionType);
    f("missionValue", missionValue);
    f("summonEventId", summonEventId);
}

void SummonEventProductData::Describe(Fields& f) {
    // Adds the 17 keys of a timed product to the three below, 20 in all. A change to the keys of
    // TimedProductData therefore changes this row too.
    TimedProductData::Describe(f);
    f("eventId", eventId);
    f("productFinishType", productFinishType);
    f("quantityPerPurchase", quantityPerPurchase);
}

void SummonEventRankingRewardData::Describe(Fields& f) {
    f("id", id);
    f("eventId", eventId);
    f("mailBundleIds", mailBundleIds);
    // The two ends of a rank range are bound independently, so their order is up to the data.
    f("maxRank", maxRank);
    f("minRank", minRank);
}

void SummonEventDungeonData::Describe(Fields& f) {
    f("id", id);
    f("adTryCount", adTryCount);
    f("calculateCount", calculateCount);
    // The spelling of damagerRate, like that of isfixedMonsterLevel below, is part of the data
    // format. Changing it here alone would make the key in the JSON unknown, which a strict load
    // reports as an error.
    f("damagerRate", damagerRate);
    f("dotDamageRate", dotDamageRate);
    f("eventId", eventId);
    f("freeTryCount", freeTryCount);
    f("hpRate", hpRate);
    f("increaseCycle", increaseCycle);
    f("increaseLevel", increaseLevel);
    f("isfixedMonsterLevel", isfixedMonsterLevel);
    f("isKnockback", isKnockback);
    f("isService", isService);
    f("knockbackCount", knockbackCount);
    f("knockbackPower", knockbackPower);
    f("maxIncreaseLevel", maxIncreaseLevel);
    f("monsterId", monsterId);
    f("nameLmk", nameLmk);
    f("scorePerWave", scorePerWave);
    f("stageId", stageId);
    f("startIncreasingWave", startIncreasingWave);
    f("startLevel", startLevel);
    f("timeLimitSeconds", timeLimitSeconds);
    f("wavePerLevel", wavePerLevel);
}

// Has no id of its own: a row is told apart by its event and its score range. It grants one
// bundle, where the ranking reward binds a list.
void SummonEventDungeonRewardByScoreData::Describe(Fields& f) {
    f("eventId", eventId);
    f("mailBundleId", mailBundleId);
    f("maxScore", maxScore);
    f("minScore", minScore);
}

}  // namespace ember::vantel
