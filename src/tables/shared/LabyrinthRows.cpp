/*
 * Binds the labyrinth's settings and its soul, reward and sub-slot rows to their JSON keys. Each
 * Describe passes key and member pairs to the caller's Fields object and does nothing else:
 * ranges, list lengths and units are not checked here, so code that reads the rows has to rely on
 * the data for them.
 */
#include "tables/shared/LabyrinthRows.h"

#include "engine/json/Fields.h"

namespace ember::vantel {

// Units differ from field to field and nothing here converts them, so the suffix of the key is the
// guide. A barrier of 2 in an Hour field lasts as long as 7200 would in a Second field.
void DemonTownLabyrinthConstData::Describe(Fields& f) {
    f("attackerDebuffDecreaseSecond", attackerDebuffDecreaseSecond);
    f("attackRestSeconds", attackRestSeconds);
    f("battleLimitedTimeSeconds", battleLimitedTimeSeconds);
    f("damageRewardScore", damageRewardScore);
    f("damageRewardThreshold", damageRewardThreshold);
    f("defeatRewardScore", defeatRewardScore);
    f("defenderBonusRewardScore", defenderBonusRewardScore);
    f("defenderBonusThresholdHour", defenderBonusThresholdHour);
    f("defenderDebuffDecreaseSecond", defenderDebuffDecreaseSecond);
    f("defenderRestSeconds", defenderRestSeconds);
    f("earlyGateFinishedBarrierHour", earlyGateFinishedBarrierHour);
    f("earlyGateFinishedHour", earlyGateFinishedHour);
    f("expeditionCoolDownSecond", expeditionCoolDownSecond);
    f("expeditionCountPerCharacter", expeditionCountPerCharacter);
    f("expeditionCountPerCharacterPerGate", expeditionCountPerCharacterPerGate);
    f("finalDefenderDefeatScore", finalDefenderDefeatScore);
    f("gateBarrierHourAtSeasonStart", gateBarrierHourAtSeasonStart);
    f("gateDefenseActionCoolDownSecond", gateDefenseActionCoolDownSecond);
    f("gateExpeditionRewardSecond", gateExpeditionRewardSecond);
    f("gateExpeditionSecond", gateExpeditionSecond);
    f("gateExpeditionSlotCount", gateExpeditionSlotCount);
    f("gateExpeditionSoulExpAmount", gateExpeditionSoulExpAmount);
    f("gateMaxDefenderCount", gateMaxDefenderCount);
    f("increasingDefenseOrderCoolDownSecond", increasingDefenseOrderCoolDownSecond);
    f("lastExpeditionTimeOffsetSeconds", lastExpeditionTimeOffsetSeconds);
    f("matchingServerCreatedTimeLock", matchingServerCreatedTimeLock);
    f("maxAttackerDebuffCount", maxAttackerDebuffCount);
    f("maxDefenderDebuffCount", maxDefenderDebuffCount);
    // A share, not a percentage: with 0.25, a tick worth 8 gives 6 once stamina is spent.
    f("maxStaminaRewardDecreaseRatio", maxStaminaRewardDecreaseRatio);
    f("maxStaminaSecond", maxStaminaSecond);
    f("normalGateFinishedBarrierHour", normalGateFinishedBarrierHour);
    f("seasonDurationDay", seasonDurationDay);
    f("seasonIntervalDay", seasonIntervalDay);
    f("serverCreatedTimeLock", serverCreatedTimeLock);
    f("serverGateCount", serverGateCount);
}

// The level is stored in the row, yet rows are also found by position, so the two have to agree:
// the row of level 3 is the fourth, after level 0.
void DemonTownLabyrinthSoulExpData::Describe(Fields& f) {
    f("effectTypes", effectTypes);
    f("effectValues", effectValues);
    f("exp", exp);
    f("isMaxLevel", isMaxLevel);
    f("level", level);
}

void DemonTownLabyrinthSoulExpeditionRewardData::Describe(Fields& f) {
    f("basicRewardCurrencyAmount", basicRewardCurrencyAmount);
    f("basicRewardCurrencyKey", basicRewardCurrencyKey);
    f("grade", grade);
    f("memo", memo);
    f("soulId", soulId);
    f("specialRewardCurrencyAmounts", specialRewardCurrencyAmounts);
    f("specialRewardCurrencyKeys", specialRewardCurrencyKeys);
    // Third of three lists read by the same position: entry 1 here is the chance of getting entry
    // 1 of the amounts in the currency at entry 1 of the keys.
    f("specialRewardObtainRates", specialRewardObtainRates);
}

void DemonTownLabyrinthExpeditionSubslotData::Describe(Fields& f) {
    f("currencyAmount", currencyAmount);
    f("currencyKey", currencyKey);
    f("slotId", slotId);
}

}  // namespace ember::vantel
