/*
 * Binds the rows of the demon town, its buildings, raids and mine, to their key names through a
 * `Fields` visitor. Each `Describe` passes its members on as they are, without checking ranges or
 * that paired lists have the same length, so the data itself has to keep those rules. Types with
 * fields of their own on top of a base run the base's `Describe` first; `DemonTownConstData` adds
 * no member and so gets by with the inherited one.
 */
#include "tables/shared/DemonTownRows.h"

#include "engine/json/Fields.h"

namespace ember::vantel {

void DemonTownBuildingData::Describe(Fields& f) {
    f("id", id);
    f("isService", isService);
    f("nameLmk", nameLmk);
    f("tag", tag);
}

// The lists pair up by index. With output ids {5, 7}, amounts {10, 2}, step times {60, 300} and
// caps {1000, 50}, currency 7 gains 2 every 300 seconds and is full after 25 steps, or 7500
// seconds. Dropping an element from one list shifts the pairs behind it.
void DemonTownBuildingUpgradeData::Describe(Fields& f) {
    f("id", id);
    f("buffTypes", buffTypes);
    f("buffValues", buffValues);
    f("buildingId", buildingId);
    f("etcConditions", etcConditions);
    f("holdingEffectTypes", holdingEffectTypes);
    f("holdingEffectValues", holdingEffectValues);
    f("leadTimeSeconds", leadTimeSeconds);
    f("level", level);
    f("maxCurrencyAmounts", maxCurrencyAmounts);
    // The default 0 is below 1 and so sets no stage condition.
    f("minStageId", minStageId);
    f("minUserLevel", minUserLevel);
    f("outputCurrencyAmounts", outputCurrencyAmounts);
    f("outputCurrencyIds", outputCurrencyIds);
    f("tag", tag);
    f("totemCount", totemCount);
    f("upgradeConditionBuildingIds", upgradeConditionBuildingIds);
    f("upgradeConditionBuildingLevels", upgradeConditionBuildingLevels);
    f("upgradeCostCurrencyAmounts", upgradeCostCurrencyAmounts);
    f("upgradeCostCurrencyIds", upgradeCostCurrencyIds);
    f("upgradeSeconds", upgradeSeconds);
}

void DemonTownBuildinUpgradeData::Describe(Fields& f) {
    f("id", id);
    f("buildingId", buildingId);
    f("level", level);
    f("minStageId", minStageId);
    f("minUserLevel", minUserLevel);
    f("tag", tag);
    f("upgradeConditionBuildingIds", upgradeConditionBuildingIds);
    f("upgradeConditionBuildingLevels", upgradeConditionBuildingLevels);
    f("upgradeCostCurrencyIds", upgradeCostCurrencyIds);
    f("upgradeCostCurrnecyAmounts", upgradeCostCurrnecyAmounts);
}

void DemonTownInvadeConstData::Describe(Fields& f) {
    // Brings in the level and server day, as this type's own `Describe` hides the base's and does
    // not call it by itself.
    ContentGate::Describe(f);
    f("invadeActiveLimitCount", invadeActiveLimitCount);
    f("invadeCoolDownSecond", invadeCoolDownSecond);
    // With 0.5, a store capped at 1000 must hold 500.
    f("invadeCriterionRate", invadeCriterionRate);
    f("invadeDefenseBattleSecond", invadeDefenseBattleSecond);
    f("invadeSecond", invadeSecond);
    f("invadeServerLimitCount", invadeServerLimitCount);
    f("invadeWeight", invadeWeight);
    f("invadeWorldLimitCount", invadeWorldLimitCount);
    f("refreshSeconds", refreshSeconds);
    f("worldInvadeActiveLimitCount", worldInvadeActiveLimitCount);
}

void DemonTownInvadeBarrierData::Describe(Fields& f) {
    f("barrierSecond", barrierSecond);
    f("invadeCountEnd", invadeCountEnd);
    f("invadeCountStart", invadeCountStart);
}

void DemonTownMineBlockData::Describe(Fields& f) {
    f("id", id);
    // Starts as `Empty`, the value 0, and not as `Undefined`, which is -1.
    f("blockType", blockType);
    f("chance", chance);
    f("currencyAmount", currencyAmount);
    f("currencyId", currencyId);
    f("iconResName", iconResName);
    f("tag", tag);
}

void DemonTownMineChargingData::Describe(Fields& f) {
    f("id", id);
    f("adLimitCount", adLimitCount);
    f("freeLimitCount", freeLimitCount);
    f("minFloor", minFloor);
    f("minMineLevel", minMineLevel);
    f("obtainAmount", obtainAmount);
    f("tag", tag);
}

void DemonTownMineAutoMiningData::Describe(Fields& f) {
    f("id", id);
    f("adLimitCount", adLimitCount);
    f("divideAmount", divideAmount);
    f("freeLimitCount", freeLimitCount);
    f("minFloor", minFloor);
    f("minMineLevel", minMineLevel);
    f("rewardCurrencyAmounts", rewardCurrencyAmounts);
    f("rewardCurrencyIds", rewardCurrencyIds);
    f("tag", tag);
}

void DemonTownMineConstData::Describe(Fields& f) {
    f("id", id);
    f("additionalParams", additionalParams);
    f("adLimitCount", adLimitCount);
    f("freeLimitCount", freeLimitCount);
    f("minFloor", minFloor);
    f("minMineLevel", minMineLevel);
    f("tag", tag);
}

void DemonTownRewardByRankData::Describe(Fields& f) {
    // The rank range lives in the base, so without this call the reward would be visited without
    // the ranks it applies to.
    RankRange::Describe(f);
    f("mailBundleId", mailBundleId);
}

}  // namespace ember::vantel
