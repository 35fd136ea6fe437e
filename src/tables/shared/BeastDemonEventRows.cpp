/*
 * Passes the members of four event row types to a Fields object under their own names. The quest,
 * package and summon pass rows also carry an eventId, but nothing here checks that such an event
 * exists.
 */
#include "tables/shared/BeastDemonEventRows.h"

#include "engine/json/Fields.h"

namespace ember::vantel {

void BeastDemonEventData::Describe(Fields& f) {
    f("id", id);
    f("canStart", canStart);
    f("eventDurationDay", eventDurationDay);
    f("memo", memo);
    f("startDelayDay", startDelayDay);
}

void BeastDemonEventDailyQuestData::Describe(Fields& f) {
    f("id", id);
    f("eventId", eventId);
    f("questNameLmk", questNameLmk);
    f("questType", questType);
    // This goal is 64-bit, as is missionValue of the summon pass, so it can exceed 2,147,483,647,
    // the usual limit of the int members around it.
    f("questValue", questValue);
    f("rewardMailBundleId", rewardMailBundleId);
}

void BeastDemonEventPackageData::Describe(Fields& f) {
    f("id", id);
    f("eventId", eventId);
    f("inAppProductId", inAppProductId);
    f("nameLmk", nameLmk);
    f("priceAmount", priceAmount);
    f("priceId", priceId);
    f("resetType", resetType);
    f("rewardMailBundleId", rewardMailBundleId);
    f("sellCount", sellCount);
    f("worthValue", worthValue);
}

void BeastDemonEventSummonPassData::Describe(Fields& f) {
    f("id", id);
    f("eventId", eventId);
    f("missionValue", missionValue);
    f("rewardMailBundleId", rewardMailBundleId);
}

}  // namespace ember::vantel
