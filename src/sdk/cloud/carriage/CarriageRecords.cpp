/*
 * Binds the carriage records to their JSON keys; the two responses bind the envelope of
 * `ResponseBase` first.
 */
#include "sdk/cloud/carriage/CarriageRecords.h"

#include "engine/json/Fields.h"

namespace ember::vantel {

void CarriageDto::Describe(Fields& f) {
    f("carriageId", carriageId);
    f("count", count);
    f("level", level);
}

void ResponseGetCarriageList::Describe(Fields& f) {
    ResponseBase::Describe(f);
    f("carriages", carriages);
    // Being optional, this can tell no equipped carriage from one whose fields are all 0.
    f("equippedCarriage", equippedCarriage);
}

void ResponseUpgradeCarriage::Describe(Fields& f) {
    ResponseBase::Describe(f);
    f("currentCarriage", currentCarriage);
}

}  // namespace ember::vantel
