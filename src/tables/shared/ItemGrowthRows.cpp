/*
 * Pairs the rows for accessory growth, bag space, boss doll slots and special equipment costs with
 * their JSON keys. Each function stands alone and lists its fields itself, without calling
 * another. No cost or chance is worked out here; the numbers go through as single fields for other
 * code to combine.
 */
#include "tables/shared/ItemGrowthRows.h"

#include "engine/json/Fields.h"

namespace ember::vantel {

void AccessoryInheritUpgradeData::Describe(Fields& f) {
    f("breakLevel", breakLevel);
    f("inheritEfficiency", inheritEfficiency);
    f("inheritLevel", inheritLevel);
    f("materialCurrencyAmounts", materialCurrencyAmounts);
    f("materialCurrencyKeys", materialCurrencyKeys);
}

// Like the inherit row above, this one has no `id` and begins with `breakLevel`.
void AccessoryLimitBreakData::Describe(Fields& f) {
    f("breakLevel", breakLevel);
    f("chance", chance);
    f("materialMailbundleId", materialMailbundleId);
    f("maxInherit", maxInherit);
    f("maxTryCount", maxTryCount);
    f("minStageLevel", minStageLevel);
}

void BagExpansionData::Describe(Fields& f) {
    f("id", id);
    f("bagCount", bagCount);
    f("costKey", costKey);
    f("costValue", costValue);
}

void BagFilterData::Describe(Fields& f) {
    f("itemId", itemId);
}

void BossDollEquipmentSlotOpenData::Describe(Fields& f) {
    f("id", id);
    f("clearStage", clearStage);
    // Item type and monster type each occur twice, plain and with `target`. Nothing compares a key
    // with the member beside it, so a mixed-up pair could still compile and would put a value in
    // the wrong place.
    f("itemType", itemType);
    f("monsterType", monsterType);
    f("targetItemType", targetItemType);
    f("targetLevel", targetLevel);
    f("targetMonsterType", targetMonsterType);
}

void BossDollEquipmentSlotUpgradeData::Describe(Fields& f) {
    f("id", id);
    f("bossDollType", bossDollType);
    f("equipGrade", equipGrade);
    f("itemType", itemType);
    f("maxUpgradeCnt", maxUpgradeCnt);
    f("requireMailBundleId", requireMailBundleId);
    f("star", star);
    f("successRates", successRates);
}

void SpecialEquipmentEnchantCostData::Describe(Fields& f) {
    f("id", id);
    // From here to `magicStickMultipleValue` the fields are raw parts of a price. They are passed
    // on one at a time, and a divisor is not tested for zero.
    f("anvilBaseAmount", anvilBaseAmount);
    f("anvilGradeDivValue", anvilGradeDivValue);
    f("goldGradeMultipleValue", goldGradeMultipleValue);
    f("goldOrderDivValue", goldOrderDivValue);
    f("goldOrderMultipleValue", goldOrderMultipleValue);
    f("goldTypeDivValue", goldTypeDivValue);
    // The quoted key is the name used in the data, so respelling it here alone would cut the
    // member off from its value.
    f("goldTypeMultilpleValue", goldTypeMultilpleValue);
    f("magicStickBaseValue", magicStickBaseValue);
    f("magicStickFinalAddValue", magicStickFinalAddValue);
    f("magicStickMultipleValue", magicStickMultipleValue);
    f("memo", memo);
    f("minStageId", minStageId);
    f("targetSpecialEquipmentId", targetSpecialEquipmentId);
}

// Shares `id`, `memo` and `minStageId` with the enchant cost row but lists them separately, so a
// change to one row does not reach the other.
void SpecialRelicCostData::Describe(Fields& f) {
    f("id", id);
    f("costValue", costValue);
    f("memo", memo);
    f("minStageId", minStageId);
    f("targetPageNo", targetPageNo);
}

void MystericPowerConstData::Describe(Fields& f) {
    f("rewardMailBundleId", rewardMailBundleId);
}

}  // namespace ember::vantel
