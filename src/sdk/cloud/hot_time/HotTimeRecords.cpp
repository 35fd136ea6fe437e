/*
 * Ties the timed buff's members to their JSON keys, after those of the envelope.
 */
#include "sdk/cloud/hot_time/HotTimeRecords.h"

#include "engine/json/Fields.h"

namespace ember::vantel {

void HotTimeDto::Describe(Fields& f) {
    ResponseBase::Describe(f);
    f("buffTitle", buffTitle);
    f("stageValue", stageValue);
    f("activeStartTime", activeStartTime);
    f("activeEndTime", activeEndTime);
    f("usedCount", usedCount);
    f("limitCount", limitCount);
    f("isActive", isActive);
    // The base and added values combine through `stageValue`: a base of 20, an added value of 10
    // and a stage value of 150 give 20 + 1.5 * 10 = 35.
    f("baseGoldBuffValue", baseGoldBuffValue);
    f("baseExpBuffValue", baseExpBuffValue);
    f("addGoldBuffValue", addGoldBuffValue);
    f("addExpBuffValue", addExpBuffValue);
    f("durationSecond", durationSecond);
    f("appearanceType", appearanceType);
    f("hotTimeType", hotTimeType);
}

}  // namespace ember::vantel
