/*
 * Names the JSON keys of the wing answers, each tied to one member, with the envelope described
 * first in every response.
 */
#include "sdk/cloud/wing/WingRecords.h"

#include "engine/json/Fields.h"

namespace ember::vantel {

// No envelope is described here, as a wing travels inside an answer or its list.
void WingDto::Describe(Fields& f) {
    f("wingId", wingId);
    f("count", count);
    f("level", level);
}

void ResponseGetWingList::Describe(Fields& f) {
    ResponseBase::Describe(f);
    f("wings", wings);
    f("equippedWing", equippedWing);
    f("equippedLookWing", equippedLookWing);
}

void ResponseUpgradeWing::Describe(Fields& f) {
    ResponseBase::Describe(f);
    f("currentWing", currentWing);
}

void ResponseGetDemonWing::Describe(Fields& f) {
    ResponseBase::Describe(f);
    f("demonWing", demonWing);
}

void ResponseApplyDemonWing::Describe(Fields& f) {
    ResponseBase::Describe(f);
    f("currentDemonWing", currentDemonWing);
    // Stays an empty optional when no wing was granted, so test it before reading.
    f("rewardedWing", rewardedWing);
}

}  // namespace ember::vantel
