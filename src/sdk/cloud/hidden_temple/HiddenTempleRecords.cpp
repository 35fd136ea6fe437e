/*
 * Ties the altar records to their JSON keys; an altar is a plain entry, so only the answer around
 * it describes an envelope.
 */
#include "sdk/cloud/hidden_temple/HiddenTempleRecords.h"

#include "engine/json/Fields.h"

namespace ember::vantel {

void ServerDataHiddenTempleAltar::Describe(Fields& f) {
    f("altarId", altarId);
    f("altarUpgradeCount", altarUpgradeCount);
}

void ResponseGetMyHiddenTemple::Describe(Fields& f) {
    ResponseBase::Describe(f);
    f("hiddenTemples", hiddenTemples);
}

}  // namespace ember::vantel
