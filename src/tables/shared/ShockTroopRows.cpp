/*
 * Binds the members of the shock troop rows to their JSON keys. A row with a base hands the same
 * Fields to the base's Describe first and then adds its own keys.
 */
#include "tables/shared/ShockTroopRows.h"

#include "engine/json/Fields.h"

namespace ember::vantel {

// This Describe hides the one in ContentGate, so without the explicit call the gate's keys would
// be left out.
void ShockTroopsConstData::Describe(Fields& f) {
    ContentGate::Describe(f);
    f("joinCoolTimeSeconds", joinCoolTimeSeconds);
    f("makeCostId", makeCostId);
    f("makeCostValue", makeCostValue);
    f("masterMoveRoleSeconds", masterMoveRoleSeconds);
    f("maxMemberCount", maxMemberCount);
}

void ShockTroopsLevelData::Describe(Fields& f) {
    GroupLevelData::Describe(f);
    f("maxMemberCount", maxMemberCount);
}

void ShockTroopsRoleData::Describe(Fields& f) {
    GroupRoleData::Describe(f);
    f("canEditShockTroopsName", canEditShockTroopsName);
}

// The base binds what all marks share, and only markType is added here.
void ShockTroopsMarkData::Describe(Fields& f) {
    GroupMarkData::Describe(f);
    f("markType", markType);
}

void ShockTroopStoreData::Describe(Fields& f) {
    f("id", id);
    f("costKey", costKey);
    f("costValue", costValue);
    f("mailBundleId", mailBundleId);
    f("maxPurchaseCount", maxPurchaseCount);
    f("nameLmk", nameLmk);
    f("purchaseResetType", purchaseResetType);
}

}  // namespace ember::vantel
