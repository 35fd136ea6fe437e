/*
 * Names the JSON keys of the laboratory rows. Each Describe hands its members one by one, each
 * with its key, to the Fields object that the caller passes in. The rows keep no state beyond
 * their members, and no Describe calls another, so rows can be described in any order.
 */
#include "tables/shared/LaboratoryRows.h"

#include "engine/json/Fields.h"

namespace ember::vantel {

void DemonTownLaboratoryAbilityData::Describe(Fields& f) {
    f("id", id);
    f("abilityType", abilityType);
    f("memo", memo);
    f("resName", resName);
    f("type", type);
}

// The paired lists go through as separate fields, and only equal positions tie them together. With
// conditionNodeIds {3, 5} and conditionNodeLevels {2, 1}, node 3 must stand at level 2 and node 5
// at level 1. An entry added to or removed from one list needs the same change in its partner.
void DemonTownLaboratoryUpgradeData::Describe(Fields& f) {
    f("id", id);
    f("abilityId", abilityId);
    f("abilityValue", abilityValue);
    f("conditionNodeIds", conditionNodeIds);
    f("conditionNodeLevels", conditionNodeLevels);
    f("costIds", costIds);
    f("costValues", costValues);
    f("isMaxLevel", isMaxLevel);
    f("level", level);
    f("nodeId", nodeId);
    f("posX", posX);
    f("posY", posY);
    f("researchConditionBuildingIds", researchConditionBuildingIds);
    f("researchConditionBuildingLevels", researchConditionBuildingLevels);
    f("researchTime", researchTime);
}

void DemonTownLaboratoryAccelerationData::Describe(Fields& f) {
    f("id", id);
    f("accelerationSecond", accelerationSecond);
    f("adLimitCount", adLimitCount);
    f("freeLimitCount", freeLimitCount);
}

void DemonTownLaboratoryData::Describe(Fields& f) {
    f("abilityId", abilityId);
    f("conditionNodeIds", conditionNodeIds);
    f("conditionNodeLevels", conditionNodeLevels);
    f("maxLevel", maxLevel);
    f("nodeId", nodeId);
    f("posX", posX);
    f("poxY", poxY);
}

void MagicLabUpgradeData::Describe(Fields& f) {
    f("id", id);
    f("effectTypes", effectTypes);
    f("effectValues", effectValues);
    f("fixedUpgradeCount", fixedUpgradeCount);
    f("grade", grade);
    f("isMaxGrade", isMaxGrade);
    f("isMaxLevel", isMaxLevel);
    f("level", level);
    f("materialCurrencyAmount", materialCurrencyAmount);
    f("materialCurrencyKey", materialCurrencyKey);
    f("nameLmk", nameLmk);
    f("upgradeCurrencyAmounts", upgradeCurrencyAmounts);
    f("upgradeCurrencyKeys", upgradeCurrencyKeys);
    f("upgradeSuccessRate", upgradeSuccessRate);
}

}  // namespace ember::vantel
