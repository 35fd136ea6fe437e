#include "sdk/cloud/orb/OrbRecords.h"

#include "engine/json/Fields.h"

namespace ember::vantel {

void OrdDto::Describe(Fields& f) {
    f("orbPkId", orbPkId);
    f("equippedObjectType", equippedObjectType);
    f("equippedObjectId", equippedObjectId);
    f("equippedObjectPkId", equippedObjectPkId);
    f("equippedPositionIndex", equippedPositionIndex);
    f("setEffectId", setEffectId);
    f("grade", grade);
    f("isLocked", isLocked);
    f("isEquipped", isEquipped);
    f("orbId", orbId);
    f("enchantLevel", enchantLevel);
    f("enchantableCount", enchantableCount);
    f("exchangeableCount", exchangeableCount);
    f("craftedEquippedEffectId", craftedEquippedEffectId);
    f("craftedUnequippedEffectId", craftedUnequippedEffectId);
}

}  // namespace ember::vantel
