/*
 * Ties each member of the beast demon records to its key in the JSON, one `Describe` per record,
 * through the `Fields` visitor. The quoted keys are the contract with the server, so renaming a
 * member must leave its key as it is. Records derived from `ResponseBase` describe the base first,
 * because their own `Describe` replaces the inherited one and the envelope would otherwise be left
 * out.
 */
#include "sdk/cloud/beast_demon/BeastDemonRecords.h"

#include "engine/json/Fields.h"

namespace ember::vantel {

void BeastDemonawAkeningAbilityDto::Describe(Fields& f) {
    f("slotNumber", slotNumber);
    f("grade", grade);
    f("elementType", elementType);
    f("effectTypeIndex", effectTypeIndex);
    f("effectValue", effectValue);
    f("isEquipped", isEquipped);
    f("isExtraSlot", isExtraSlot);
}

// Serves both as a whole answer and as an element of a beast demon's `awakeningAbilitySlot`, so
// the envelope is described in both uses.
void BeastDemonawAkeningAbilitySlotDto::Describe(Fields& f) {
    ResponseBase::Describe(f);
    f("slotNumber", slotNumber);
    f("isExtraSlot", isExtraSlot);
    f("awakeningCount", awakeningCount);
    f("equippedAbility", equippedAbility);
    f("candidateAbility", candidateAbility);
}

void BeastDemonDto::Describe(Fields& f) {
    f("pkId", pkId);
    f("beastDemonId", beastDemonId);
    f("beastDemonType", beastDemonType);
    f("count", count);
    f("grade", grade);
    f("starGrade", starGrade);
    f("isEquipped", isEquipped);
    f("replaceCount", replaceCount);
    f("awakeningAbilitySlot", awakeningAbilitySlot);
}

// The counts are passed as they are, and what is left is for the reader to work out: 30 fixed and
// 12 made leave 18.
void BeastDemonCharacterStatus::Describe(Fields& f) {
    f("summonCount", summonCount);
    f("fixedSummonCount", fixedSummonCount);
    f("awakeningCount", awakeningCount);
    f("fixedAwakeningCount", fixedAwakeningCount);
    f("dailyBasicSummonCount", dailyBasicSummonCount);
    f("dailyBasicSummonCountLimit", dailyBasicSummonCountLimit);
    f("beastDemonCount", beastDemonCount);
    f("capacity", capacity);
    f("bagId", bagId);
}

void BeastDemonawCollectionDto::Describe(Fields& f) {
    f("collectionId", collectionId);
    f("isCleared", isCleared);
    f("isEnrolled", isEnrolled);
}

// The key `beastDemon` is singular although it holds the whole list.
void ResponseGetBeastDemonList::Describe(Fields& f) {
    ResponseBase::Describe(f);
    f("beastDemon", beastDemon);
    f("characterStatus", characterStatus);
    f("equippedBeastDemon", equippedBeastDemon);
}

void ResponseGetBeastDemonCollectionList::Describe(Fields& f) {
    ResponseBase::Describe(f);
    f("collection", collection);
}

void ResponseSummonBeastDemon::Describe(Fields& f) {
    ResponseBase::Describe(f);
    f("characterStatus", characterStatus);
    f("receivedBeastDemonIds", receivedBeastDemonIds);
}

void ResponsePromoteBeastDemon::Describe(Fields& f) {
    ResponseBase::Describe(f);
    f("resultBeastDemon", resultBeastDemon);
}

void ResponseBulkPromoteBeastDemon::Describe(Fields& f) {
    ResponseBase::Describe(f);
    f("resultBeastDemons", resultBeastDemons);
}

void ResponseReplceBeastDemon::Describe(Fields& f) {
    ResponseBase::Describe(f);
    f("replaceBeastDemon", replaceBeastDemon);
}

void ResponseUpgradeBeastDemon::Describe(Fields& f) {
    ResponseBase::Describe(f);
    f("currentBeastDemon", currentBeastDemon);
}

// The order of the inner lists carries the meaning: `[[11], [12, 13]]` promotes 11 and spends 12
// and 13.
void PromoteMaterialData::Describe(Fields& f) {
    f("promoteDataId", promoteDataId);
    f("materialPkIdList", materialPkIdList);
}

}  // namespace ember::vantel
