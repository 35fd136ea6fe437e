/*
 * Binds the beast demon event records to their JSON keys. Each `Describe` first calls the one of
 * `ResponseSuccessCodeBase`, because the derived method hides it and the result code would
 * otherwise be left out, and then names its own fields. The event and reward records hold lists of
 * the quest, pass and product records, whose own `Describe` methods cover the entries.
 */
#include "sdk/cloud/beast_demon_event/BeastDemonEventRecords.h"

#include "engine/json/Fields.h"

namespace ember::vantel {

void ResponseBeastDemonEventQuest::Describe(Fields& f) {
    ResponseSuccessCodeBase::Describe(f);
    f("questNameLmk", questNameLmk)("questValue", questValue)("rewardMailBundleId", rewardMailBundleId);
    f("id", id)("questType", questType)("eventId", eventId)("isCleared", isCleared)("isRewarded", isRewarded);
    f("progressAmount", progressAmount);
}

void ResponseBeastDemonEventSummonPass::Describe(Fields& f) {
    ResponseSuccessCodeBase::Describe(f);
    f("id", id)("missionValue", missionValue)("rewardMailBundleId", rewardMailBundleId)("eventId", eventId);
    f("isCleared", isCleared)("isRewarded", isRewarded);
}

void ResponseBeastDemonEventProduct::Describe(Fields& f) {
    ResponseSuccessCodeBase::Describe(f);
    f("id", id)("sellCount", sellCount)("nameLmk", nameLmk)("priceId", priceId)("priceAmount", priceAmount);
    // `IsSoldOut` depends on `resetType`: with 3 bought of 3 it is true for a `resetType` of 1 and
    // false for 0. Without this binding the field would stay 0 and no package would ever count as
    // sold out.
    f("rewardMailBundleId", rewardMailBundleId)("eventId", eventId)("resetType", resetType);
    f("inAppProductId", inAppProductId)("worthValue", worthValue)("purchaseCount", purchaseCount);
}

void ResponseBeastDemonEventDto::Describe(Fields& f) {
    ResponseSuccessCodeBase::Describe(f);
    f("eventId", eventId)("startTime", startTime)("endTime", endTime)("summonCount", summonCount);
    f("quest", quest)("summonPass", summonPass)("product", product);
}

void ResponseBeastDemonEventReward::Describe(Fields& f) {
    ResponseSuccessCodeBase::Describe(f);
    f("id", id)("rewardedBundles", rewardedBundles)("quest", quest)("summonPass", summonPass);
    f("product", product);
}

}  // namespace ember::vantel
