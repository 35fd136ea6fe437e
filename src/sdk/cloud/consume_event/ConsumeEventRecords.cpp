/*
 * Binds the accumulate events to their JSON keys, with calls chained because `Fields` returns
 * something that can be called again.
 */
#include "sdk/cloud/consume_event/ConsumeEventRecords.h"

#include "engine/json/Fields.h"

namespace ember::vantel {

void ResponseConsumeQuestInfo::Describe(Fields& f) {
    f("missionId", missionId)("day", day)("isCleared", isCleared)("isRewarded", isRewarded);
    f("progressAmount", progressAmount)("maxProgressAmount", maxProgressAmount);
}

// The base here is `ResponseSuccessCodeBase`, not the `ResponseBase` of the shop and market
// answers; its fields come first.
void ResponseConsumeDto::Describe(Fields& f) {
    ResponseSuccessCodeBase::Describe(f);
    f("eventId", eventId)("eventStartTime", eventStartTime)("eventEndTime", eventEndTime);
    f("missions", missions)("rewardMailBundleIds", rewardMailBundleIds);
}

}  // namespace ember::vantel
