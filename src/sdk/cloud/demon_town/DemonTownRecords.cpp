/*
 * Maps the demon town's records to their text names, one `Describe` for each record. A nested
 * record or list is passed to `Fields` as a whole under one name, so a town's answer leads to its
 * buildings, from there to their produced currencies and on to the invader's profile. Types that
 * derive from `ResponseBase` describe that part first, even when they also occur inside another
 * answer. The names are the contract with the server's data, so a member can be renamed freely but
 * its text cannot.
 */
#include "sdk/cloud/demon_town/DemonTownRecords.h"

#include "engine/json/Fields.h"

namespace ember::vantel {

// A plain value without an envelope: it occurs only inside other records, as the invader or the
// host.
void DemonTownInvadeProfileDto::Describe(Fields& f) {
    f("characterId", characterId);
    f("languageDivisionServerId", languageDivisionServerId);
    f("languageDivisionServer", languageDivisionServer);
    f("nickname", nickname);
    f("appearanceType", appearanceType);
    f("stage", stage);
    f("debuffCount", debuffCount);
    f("hpRatio", hpRatio);
}

void ProductionCurrencyDto::Describe(Fields& f) {
    f("currencyKey", currencyKey);
    f("amount", amount);
    f("productionType", productionType);
    f("limitAmount", limitAmount);
    f("lastChargedTime", lastChargedTime);
    f("leadTime", leadTime);
    f("productionPerLeadTime", productionPerLeadTime);
    // The invasion fields belong to this one currency and not to the building, so two currencies
    // of a building can differ in whether they are invaded.
    f("isInInvade", isInInvade);
    f("invadeEndTime", invadeEndTime);
    f("defenderCharacterIds", defenderCharacterIds);
    f("invadeUuid", invadeUuid);
    f("invaderCharacterProfile", invaderCharacterProfile);
}

void DemonTownInvadeMyStatusDto::Describe(Fields& f) {
    ResponseBase::Describe(f);
    f("hostCharacterId", hostCharacterId);
    f("searchType", searchType);
    f("invaderCharacterId", invaderCharacterId);
    // The invader's health and debuffs are bound here and again within `invaderCharacterProfile`;
    // nothing in this record keeps the two copies equal.
    f("invaderHpRatio", invaderHpRatio);
    f("invaderDebuffCount", invaderDebuffCount);
    f("invadeEndTime", invadeEndTime);
    f("defenderCharacterId", defenderCharacterId);
    f("obtainAmount", obtainAmount);
    // Bound apart from `obtainAmount` because the two may differ: the host's loss is read from
    // that one, the invader's gain from this one.
    f("actualObtainAmount", actualObtainAmount);
    f("status", status);
    f("hostCharacterProfile", hostCharacterProfile);
    f("invadeUuid", invadeUuid);
    f("invaderCharacterProfile", invaderCharacterProfile);
    f("defenderCharacterIds", defenderCharacterIds);
    f("isInBattle", isInBattle);
    f("eventEndTime", eventEndTime);
    f("isHelpRequestToShockTroopHelp", isHelpRequestToShockTroopHelp);
    f("isHelpRequestToGuildHelp", isHelpRequestToGuildHelp);
    f("searchEndTime", searchEndTime);
}

void DemonTownInvadeStatusDto::Describe(Fields& f) {
    ResponseBase::Describe(f);
    f("hostCharacterNickname", hostCharacterNickname);
    f("invade", invade);
}

// Serves both as an entry of `buildings` and as the single `building` of an upgrade's answer, so a
// changed key affects both.
void ServerDataBuilding::Describe(Fields& f) {
    ResponseBase::Describe(f);
    f("buildingId", buildingId);
    f("level", level);
    f("status", status);
    f("upgradeEndTime", upgradeEndTime);
    f("productionCurrencies", productionCurrencies);
}

void ResponseGetMyDemonTown::Describe(Fields& f) {
    ResponseBase::Describe(f);
    f("buildings", buildings);
    f("invadedDetail", invadedDetail);
}

void ResponseDemonTownBuildingUpgrade::Describe(Fields& f) {
    ResponseBase::Describe(f);
    f("productionCurrencies", productionCurrencies);
    f("building", building);
    f("usedAmount", usedAmount);
}

void ResponseDemonTownProductionSync::Describe(Fields& f) {
    ResponseBase::Describe(f);
    f("productionCurrencies", productionCurrencies);
}

void MineDto::Describe(Fields& f) {
    f("floor", floor);
    // The floor is one flat list, and `CellIndex` finds a cell in it: row 2, column 3 is 2 * 5 + 3
    // = 13, and the last cell, row 5, column 4, is 29.
    f("mineMap", mineMap);
    f("isCleared", isCleared);
}

void MiningRewardDto::Describe(Fields& f) {
    // The key is `currencyId` here but `currencyKey` in the automatic mining's reward, so the two
    // records cannot stand in for each other.
    f("currencyId", currencyId);
    f("currencyAmount", currencyAmount);
    f("obtainAmount", obtainAmount);
}

void MiningResultDto::Describe(Fields& f) {
    // The cell comes as row and column, not as a position in `mineMap`; `CellIndex` has to convert
    // it before the map is read.
    f("row", row);
    f("col", col);
    f("reward", reward);
}

void AutoMiningRewardDto::Describe(Fields& f) {
    f("currencyKey", currencyKey);
    f("obtainAmount", obtainAmount);
}

void ResponseGetDemonTownBuildingMine::Describe(Fields& f) {
    ResponseBase::Describe(f);
    f("mineData", mineData);
    f("pickaxe", pickaxe);
    f("miningResults", miningResults);
    // The eight counters form four pairs of count and limit, split by advertisement or free use
    // and by automatic mining or charging.
    f("adCountAutoMining", adCountAutoMining);
    f("adCountCharging", adCountCharging);
    f("freeCountAutoMining", freeCountAutoMining);
    f("freeCountCharging", freeCountCharging);
    f("adLimitCountAutoMining", adLimitCountAutoMining);
    f("adLimitCountCharging", adLimitCountCharging);
    f("freeLimitCountAutoMining", freeLimitCountAutoMining);
    f("freeLimitCountCharging", freeLimitCountCharging);
    f("chargingAmount", chargingAmount);
    f("rewards", rewards);
}

void ServerDataLaboratory::Describe(Fields& f) {
    ResponseBase::Describe(f);
    f("nodeId", nodeId);
    f("abilityId", abilityId);
    f("currLevel", currLevel);
    f("status", status);
    f("researchEndTime", researchEndTime);
    // `level` and `currLevel` are filled from separate keys, so code has to read the one that
    // suits whose town it shows.
    f("level", level);
}

void ResponseGetDemonTownBuildingLaboratory::Describe(Fields& f) {
    ResponseBase::Describe(f);
    f("researches", researches);
    f("adCount", adCount);
    f("adLimitCount", adLimitCount);
    f("freeCount", freeCount);
    f("freeLimitCount", freeLimitCount);
}

// Repeats the four counters of the laboratory's own answer, so the screen can refresh them after a
// research without loading all nodes again.
void ResponseLaboratoryResearch::Describe(Fields& f) {
    ResponseBase::Describe(f);
    f("research", research);
    f("usedAmount", usedAmount);
    f("adCount", adCount);
    f("adLimitCount", adLimitCount);
    f("freeCount", freeCount);
    f("freeLimitCount", freeLimitCount);
    f("productionCurrencies", productionCurrencies);
}

void DemonTownMagicLabGolemDto::Describe(Fields& f) {
    ResponseBase::Describe(f);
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
    // Entry i here is the cost in the currency at entry i of `upgradeCurrencyKeys`, so neither
    // list may be sorted or filtered alone.
    f("upgradeCurrencyAmounts", upgradeCurrencyAmounts);
    // As a fraction, 0.25 stands for 25 percent, unlike the profile's `hpRatio`, which is already
    // a percentage.
    f("upgradeSuccessRate", upgradeSuccessRate);
    f("upgradeTryCount", upgradeTryCount);
    f("fixedUpgradeCount", fixedUpgradeCount);
}

void ResponseDemonTownMagicLabGolem::Describe(Fields& f) {
    ResponseBase::Describe(f);
    f("golem", golem);
    // Upgrade and promotion share this answer, so the caller reads the flag that belongs to the
    // call it made.
    f("isUpgradeSuccess", isUpgradeSuccess);
    f("isPromoteSuccess", isPromoteSuccess);
}

}  // namespace ember::vantel
