#pragma once

#include <string>
#include <vector>

#include "tables/shared/SoulEffectType.h"

namespace ember {
class Fields;
}

namespace ember::vantel {

/// The labyrinth's seasons, gates, expeditions, battles and scores.
struct DemonTownLabyrinthConstData {
    int attackerDebuffDecreaseSecond = 0;
    int attackRestSeconds = 0;
    int battleLimitedTimeSeconds = 0;
    int damageRewardScore = 0;
    int damageRewardThreshold = 0;
    int defeatRewardScore = 0;
    int defenderBonusRewardScore = 0;
    int defenderBonusThresholdHour = 0;
    int defenderDebuffDecreaseSecond = 0;
    int defenderRestSeconds = 0;
    int earlyGateFinishedBarrierHour = 0;
    int earlyGateFinishedHour = 0;
    int expeditionCoolDownSecond = 0;
    int expeditionCountPerCharacter = 0;
    int expeditionCountPerCharacterPerGate = 0;
    int finalDefenderDefeatScore = 0;
    int gateBarrierHourAtSeasonStart = 0;
    int gateDefenseActionCoolDownSecond = 0;
    int gateExpeditionRewardSecond = 0;
    int gateExpeditionSecond = 0;
    int gateExpeditionSlotCount = 0;
    int gateExpeditionSoulExpAmount = 0;
    int gateMaxDefenderCount = 0;
    int increasingDefenseOrderCoolDownSecond = 0;
    int lastExpeditionTimeOffsetSeconds = 0;  // no expedition starts this close to the season's end
    int matchingServerCreatedTimeLock = 0;
    int maxAttackerDebuffCount = 0;
    int maxDefenderDebuffCount = 0;
    float maxStaminaRewardDecreaseRatio = 0;  // share of a tick's reward lost once stamina is spent
    int maxStaminaSecond = 0;
    int normalGateFinishedBarrierHour = 0;
    int seasonDurationDay = 0;
    int seasonIntervalDay = 0;
    int serverCreatedTimeLock = 0;  // day of the server from which seasons show
    int serverGateCount = 0;

    void Describe(Fields& f);
};

/// An expedition level of a soul, at the position of its number. Level 0 gives no effects.
struct DemonTownLabyrinthSoulExpData {
    std::vector<SoulEffectType> effectTypes;
    std::vector<float> effectValues;
    int exp = 0;
    bool isMaxLevel = false;
    int level = 0;

    void Describe(Fields& f);
};

/// What a soul brings back from an expedition. Of several rows for one soul the last counts.
struct DemonTownLabyrinthSoulExpeditionRewardData {
    float basicRewardCurrencyAmount = 0;  // amount of the basic reward per reward tick
    int basicRewardCurrencyKey = 0;
    int grade = 0;
    std::string memo;
    int soulId = 0;
    std::vector<int> specialRewardCurrencyAmounts;  // amounts paired with `specialRewardCurrencyKeys`
    std::vector<int> specialRewardCurrencyKeys;
    std::vector<float> specialRewardObtainRates;  // chances paired with `specialRewardCurrencyKeys`

    void Describe(Fields& f);
};

/// The price of opening an expedition sub-slot.
struct DemonTownLabyrinthExpeditionSubslotData {
    int currencyAmount = 0;
    int currencyKey = 0;
    int slotId = 0;

    void Describe(Fields& f);
};

}  // namespace ember::vantel
