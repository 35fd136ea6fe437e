/*
 * Names the JSON keys of the orb list and of the answers to the orb calls. Every answer describes
 * its `ResponseBase` first and then adds one key of its own, holding a flag, an orb or a list of
 * entries.
 */
#include "sdk/cloud/orb/OrbRecords.h"

#include "engine/json/Fields.h"

namespace ember::vantel {

void OrdDto::Describe(Fields& f) {
    // `orbPkId` is the id that the orb calls send; `orbId` below is a separate key, and the two
    // must not be swapped.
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

void ResponseGetOrbList::Describe(Fields& f) {
    ResponseBase::Describe(f);
    f("orbList", orbList);
}

void EnchantResults::Describe(Fields& f) {
    f("orbPkId", orbPkId);
    f("isSuccess", isSuccess);
}

void ResponseOrbEnchant::Describe(Fields& f) {
    ResponseBase::Describe(f);
    // The key is singular, yet it holds a list with an entry per orb.
    f("enchantResult", enchantResult);
}

void ResponseOrbLock::Describe(Fields& f) {
    ResponseBase::Describe(f);
    f("lockState", lockState);
}

void CraftingResults::Describe(Fields& f) {
    f("isSuccess", isSuccess);
    f("orbPkId", orbPkId);
    f("craftedEquippedEffectId", craftedEquippedEffectId);
    f("craftedUnequippedEffectId", craftedUnequippedEffectId);
}

void ResponseOrbCrafting::Describe(Fields& f) {
    ResponseBase::Describe(f);
    f("craftingResult", craftingResult);
}

void ResponseUseOrbScroll::Describe(Fields& f) {
    ResponseBase::Describe(f);
    // A whole orb, described by the same method as an entry of the orb list, so a key added there
    // is covered here too.
    f("scrollResult", scrollResult);
}

}  // namespace ember::vantel
