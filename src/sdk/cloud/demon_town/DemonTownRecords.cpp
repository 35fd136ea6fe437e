#include "sdk/cloud/demon_town/DemonTownRecords.h"

#include "engine/json/Fields.h"

namespace ember::vantel {

void ServerDataBuilding::Describe(Fields& f) {
    f("buildingId", buildingId);
    f("level", level);
    f("status", status);
    f("upgradeEndTime", upgradeEndTime);
    f("productionCurrencies", productionCurrencies);
}

void ServerDataLaboratory::Describe(Fields& f) {
    f("nodeId", nodeId);
    f("abilityId", abilityId);
    f("currLevel", currLevel);
    f("status", status);
    f("researchEndTime", researchEndTime);
    f("level", level);
}

void DemonTownMagicLabGolemDto::Describe(Fields& f) {
    f("grade", grade);
    f("level", level);
    f("materialCurrencyKey", materialCurrencyKey);
    f("usedMaterialCurrencyAmount", usedMaterialCurrencyAmount);
    f("totalMaterialCurrencyAmount", totalMaterialCurrencyAmount);
    f("canUpgrade", canUpgrade);
    f("canPromote", canPromote);
    f("isReachedMaxLevel", isReachedMaxLevel);
    f("isReachedMaxGrade", isReachedMaxGrade);
    f("upgradeCurrencyKeys", upgradeCurrencyKeys);
    f("upgradeCurrencyAmounts", upgradeCurrencyAmounts);
    f("upgradeSuccessRate", upgradeSuccessRate);
    f("upgradeTryCount", upgradeTryCount);
    f("fixedUpgradeCount", fixedUpgradeCount);
}

}  // namespace ember::vantel
