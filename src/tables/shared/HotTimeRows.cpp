/*
 * Pairs the hot time's entry level, its weekly buffs and the event period with their JSON keys.
 * Switches, days and hours pass through as they are; whether a buff runs now is not decided here.
 */
#include "tables/shared/HotTimeRows.h"

#include "engine/json/Fields.h"

namespace ember::vantel {

void HotTimeConstData::Describe(Fields& f) {
    f("minLevel", minLevel);
}

void HotTime::Describe(Fields& f) {
    f("addExpBuffValue", addExpBuffValue);
    f("addGoldBuffValue", addGoldBuffValue);
    f("baseExpBuffValue", baseExpBuffValue);
    f("baseGoldBuffValue", baseGoldBuffValue);
    f("buffTitle", buffTitle);
    // Index 0 is Monday, whereas `tm_wday` starts at Sunday, so convert with (day + 6) % 7: Sunday
    // 0 becomes 6 and Monday 1 becomes 0.
    f("dayCheck", dayCheck);
    f("durationSecond", durationSecond);
    f("endTimeHour", endTimeHour);
    f("hotTimeType", hotTimeType);
    f("isActivated", isActivated);
    f("limitCount", limitCount);
    f("priority", priority);
    f("stageValue", stageValue);
    f("startTimeHour", startTimeHour);
}

void HotTimeDurationData::Describe(Fields& f) {
    f("endEventTime", endEventTime);
    f("isHotTimeActivate", isHotTimeActivate);
    f("isHotTimeEventActivate", isHotTimeEventActivate);
    f("reloadSeconds", reloadSeconds);
    f("startEventTime", startEventTime);
}

}  // namespace ember::vantel
