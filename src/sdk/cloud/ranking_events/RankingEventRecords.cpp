/*
 * Binds the ranking event records to their JSON field names. The answers build on a common base
 * for the success code and add their own lists, whose rows are records with a `Describe` of their
 * own.
 */
#include "sdk/cloud/ranking_events/RankingEventRecords.h"

#include "engine/json/Fields.h"

namespace ember::vantel {

void RankingEventDto::Describe(Fields& f) {
    f("id", id);
    f("eventId", eventId);
    f("rotationId", rotationId);
    f("startedTime", startedTime);
    f("finishedTime", finishedTime);
    f("eventUuid", eventUuid);
}

void ResponseGetPlayAbleRankingEvent::Describe(Fields& f) {
    // This `Describe` hides the base's, so the base's fields are bound only because of this call.
    // Each answer that derives from the base needs it.
    ResponseSuccessCodeBase::Describe(f);
    f("eventList", eventList);
}

void ResponsePostClearMission::Describe(Fields& f) {
    // The answer has no fields of its own beyond the base's.
    ResponseSuccessCodeBase::Describe(f);
}

void RankingEventMissionProcessDto::Describe(Fields& f) {
    f("missionIndex", missionIndex);
    f("usedAmount", usedAmount);
    f("hasRewarded", hasRewarded);
}

void ResponseGetRankingEventMissionProcess::Describe(Fields& f) {
    ResponseSuccessCodeBase::Describe(f);
    f("missions", missions);
}

void ResponsePostReceiveMissionReward::Describe(Fields& f) {
    ResponseSuccessCodeBase::Describe(f);
    f("receivedMissionIndex", receivedMissionIndex);
}

void RankingEventShopProductDto::Describe(Fields& f) {
    f("productId", productId);
    f("purchaseCount", purchaseCount);
}

void ResponseGetRankingEventShopProduct::Describe(Fields& f) {
    ResponseSuccessCodeBase::Describe(f);
    f("purchases", purchases);
}

}  // namespace ember::vantel
