/*
 * Pairs the flag battle's rules and its revival times with their JSON keys. The rules form one
 * flat record that mixes units: whole percents, factors, seconds, days and times held as text.
 * Invasions and the labyrinth read their debuffs from the same record, so a changed debuff key
 * reaches them too.
 */
#include "tables/shared/FlagBattleRows.h"

#include "engine/json/Fields.h"

namespace ember::vantel {

void BattleFieldFlagConstData::Describe(Fields& f) {
    f("attackerDebuffRate", attackerDebuffRate);
    f("attackRestSeconds", attackRestSeconds);
    // A whole percent on top of the normal damage: 20 turns 100 damage into 120.
    f("bossDmgBuffRatio", bossDmgBuffRatio);
    f("cancelAttackedLimitSeconds", cancelAttackedLimitSeconds);
    f("cancelCreatedLimitSeconds", cancelCreatedLimitSeconds);
    f("debuffBeforeCalculation", debuffBeforeCalculation);
    // An entry is an offset and not a factor: -0.2 gives 1 - 0.2 = 0.8, and 0 leaves the value as
    // it was.
    f("debuffByAttackerDamageDebuff", debuffByAttackerDamageDebuff);
    f("debuffByAttackerDefenseDebuff", debuffByAttackerDefenseDebuff);
    f("debuffByDefenderDamageDebuff", debuffByDefenderDamageDebuff);
    f("debuffByDefenderDefenseDebuff", debuffByDefenderDefenseDebuff);
    f("defenderDebuffRate", defenderDebuffRate);
    f("defenderRestSeconds", defenderRestSeconds);
    f("eventEndTime", eventEndTime);
    f("eventRate", eventRate);
    f("eventRewardMultipleRate", eventRewardMultipleRate);
    f("eventStartTime", eventStartTime);
    f("flagBattleLimitedTimeSeconds", flagBattleLimitedTimeSeconds);
    f("increasingDefenseOrderCoolDownSecond", increasingDefenseOrderCoolDownSecond);
    f("intervalDay", intervalDay);
    f("isCreateNextSeason", isCreateNextSeason);
    f("isEvent", isEvent);
    f("maxAttackerDebuffCount", maxAttackerDebuffCount);
    f("maxDebuffCount", maxDebuffCount);
    f("maxDefenderDebuffCount", maxDefenderDebuffCount);
    f("scoreBuffRatio", scoreBuffRatio);
    f("seasonDurationDay", seasonDurationDay);
}

// Also serves the defender's revival rows, which inherit this function and add no members, so a
// field added here appears in both kinds of row.
void BattleFieldFlagAttackerRevivalData::Describe(Fields& f) {
    f("id", id);
    f("debuffCountEnd", debuffCountEnd);
    f("debuffCountStart", debuffCountStart);
    f("revivalTime", revivalTime);
}

}  // namespace ember::vantel
