/*
 * Ties the labyrinth's records to their JSON keys: a Describe passes its members one after another
 * to a Fields visitor, under keys spelled like the members. A record that derives from another
 * calls the base's Describe first, since C++ does not chain such calls and the inherited fields
 * would otherwise be left out. Larger answers are built from smaller records, so a field added to
 * a small one also reaches the answers that hold it. A member added to a struct but not listed
 * here still compiles and is simply not visited.
 */
#include "sdk/cloud/labyrinth/LabyrinthRecords.h"

#include "engine/json/Fields.h"

namespace ember::vantel {

void DemonTownLabyrinthGateDto::Describe(Fields& f) {
    ResponseBase::Describe(f);
    f("gateId", gateId);
    f("gateNumber", gateNumber);
    f("languageDivisionServerId", languageDivisionServerId);
    f("defenderCount", defenderCount);
    f("attackerCount", attackerCount);
    f("isInBarrier", isInBarrier);
    f("barrierEndTime", barrierEndTime);
    f("gateExpeditionCount", gateExpeditionCount);
}

// Has no ResponseBase part to describe: expeditions, history entries and battle records hold it as
// a nested value.
void DemonTownLabyrinthProfileDto::Describe(Fields& f) {
    f("characterId", characterId);
    f("languageDivisionServerId", languageDivisionServerId);
    f("nickname", nickname);
    f("appearanceType", appearanceType);
    f("bestStage", bestStage);
    f("debuffCount", debuffCount);
    f("hpRatioAtStart", hpRatioAtStart);
    f("hpRatioAtFinish", hpRatioAtFinish);
    f("shockTroopId", shockTroopId);
    f("shockTroopName", shockTroopName);
    f("guildId", guildId);
    f("guildName", guildName);
    // A fraction next to percents: a bonus of a quarter is 0.25 here, while half health in the
    // ratios above is 50.
    f("coinRewardUpValue", coinRewardUpValue);
}

void DemonTownLabyrinthExpeditionsDto::Describe(Fields& f) {
    ResponseBase::Describe(f);
    f("characterId", characterId);
    f("soulId", soulId);
    f("gateId", gateId);
    f("expeditionStartTime", expeditionStartTime);
    // Counted in seconds, so 3600 means one hour; convert before showing it.
    f("stamina", stamina);
    f("maxStamina", maxStamina);
    f("expeditionLevel", expeditionLevel);
    f("expeditionExp", expeditionExp);
    f("expeditionMaxExp", expeditionMaxExp);
    // The text id is the one that the finish request sends; the numeric ids below do not replace
    // it.
    f("expeditionUuid", expeditionUuid);
    f("mainExpeditionId", mainExpeditionId);
    f("expeditionId", expeditionId);
    f("expeditionSlotNumber", expeditionSlotNumber);
    f("ownerProfile", ownerProfile);
    // The two counts stay apart because they pay differently; their plain sum would not give the
    // reward's worth.
    f("normalStaminaRewardCount", normalStaminaRewardCount);
    f("maxStaminaRewardCount", maxStaminaRewardCount);
    f("maxStaminaStartTime", maxStaminaStartTime);
}

void DemonTownLabyrinthMainExpeditionsDto::Describe(Fields& f) {
    DemonTownLabyrinthExpeditionsDto::Describe(f);
    // The sub-expeditions are of the base type, which has no list of its own, so the nesting ends
    // after one level.
    f("subExpeditions", subExpeditions);
}

void DemonTownLabyrinthFighterDto::Describe(Fields& f) {
    ResponseBase::Describe(f);
    f("debuffDecreaseTime", debuffDecreaseTime);
    f("isInRest", isInRest);
    f("restEndTime", restEndTime);
    // The key has a capital N here, unlike "nickname" in the profile and ranking records. The two
    // spellings are not interchangeable.
    f("nickName", nickName);
    f("appearanceType", appearanceType);
    f("languageDivisionServerId", languageDivisionServerId);
    f("bestStage", bestStage);
}

void DemonTownLabyrinthAttackerStatusDto::Describe(Fields& f) {
    DemonTownLabyrinthFighterDto::Describe(f);
    f("attackerCharacterId", attackerCharacterId);
    f("attackerDebuffCount", attackerDebuffCount);
    f("canAttack", canAttack);
    f("nextAttackPossibleTime", nextAttackPossibleTime);
}

void DemonTownLabyrinthDefenderStatusDto::Describe(Fields& f) {
    DemonTownLabyrinthFighterDto::Describe(f);
    f("demonTownGateDefenderId", demonTownGateDefenderId);
    f("defenderCharacterId", defenderCharacterId);
    f("isWaitRevival", isWaitRevival);
    f("activeBattleCount", activeBattleCount);
    f("defenderDebuffCount", defenderDebuffCount);
    f("currentHpRatio", currentHpRatio);
    f("birthTime", birthTime);
    // Test the sign here: a negative id means no gate, but the default of 0 does not.
    f("gateId", gateId);
    // A whole attacker record under its own key, so its debuffDecreaseTime or nickName does not
    // mix with the defender's. A default one has attackerCharacterId 0, which already counts as
    // nobody.
    f("opponent", opponent);
    f("gateNumber", gateNumber);
}

void DemonTownLabyrinthMyStatusDto::Describe(Fields& f) {
    ResponseBase::Describe(f);
    // One record here, but a list under the same key in ResponseGetDemonTownGateBattleDetail.
    f("defenderStatus", defenderStatus);
    f("attackerStatus", attackerStatus);
    f("lastIncreasingOrderTime", lastIncreasingOrderTime);
}

void DemonTownLabyrinthHistoryDto::Describe(Fields& f) {
    ResponseBase::Describe(f);
    f("gateId", gateId);
    f("gateNumber", gateNumber);
    f("type", type);
    f("fromLanguageDivisionServerId", fromLanguageDivisionServerId);
    f("toLanguageDivisionServerId", toLanguageDivisionServerId);
    f("lastAttackerProfile", lastAttackerProfile);
    f("guildMarks", guildMarks);
    f("createdTime", createdTime);
}

void ResponseGetLabyrinthGateAll::Describe(Fields& f) {
    ResponseBase::Describe(f);
    f("seasonInfo", seasonInfo);
    f("myExpedition", myExpedition);
    // A list of gates here; the gate detail uses the same key for a single gate.
    f("gateStatus", gateStatus);
    f("myStatus", myStatus);
    f("canReceiveSeasonReward", canReceiveSeasonReward);
    f("canReceiveExpeditionReward", canReceiveExpeditionReward);
    f("maxSubslotCount", maxSubslotCount);
    f("openedSubslotCount", openedSubslotCount);
    // Separate from defenseCoolDownEndTime below: the two similar keys fill two different members.
    f("defenseActionCoolDownEndTime", defenseActionCoolDownEndTime);
    f("lastGateHistory", lastGateHistory);
    f("canExpeditionAction", canExpeditionAction);
    f("expeditionCoolDownEndTime", expeditionCoolDownEndTime);
    f("canDefenseAction", canDefenseAction);
    f("defenseCoolDownEndTime", defenseCoolDownEndTime);
}

void ResponseGetLabyrinthGateDetail::Describe(Fields& f) {
    ResponseBase::Describe(f);
    f("expeditions", expeditions);
    f("myStatus", myStatus);
    f("gateStatus", gateStatus);
    f("canDefenseAction", canDefenseAction);
    f("defenseCoolDownEndTime", defenseCoolDownEndTime);
}

void ResponseGetLabyrinthGateExpedition::Describe(Fields& f) {
    ResponseBase::Describe(f);
    f("expedition", expedition);
}

void ResponseGetLabyrinthSoul::Describe(Fields& f) {
    ResponseBase::Describe(f);
    // Souls come as main expedition records even when idle, so check for a negative expeditionId
    // before using the gate or the start time.
    f("souls", souls);
    f("canExpeditionAction", canExpeditionAction);
    f("expeditionCoolDownEndTime", expeditionCoolDownEndTime);
}

void DemonTownLabyrinthExpeditionRewardItemDto::Describe(Fields& f) {
    f("currencyKey", currencyKey);
    f("obtainAmount", obtainAmount);
}

void DemonTownLabyrinthExpeditionRewardExpDto::Describe(Fields& f) {
    f("soulId", soulId);
    f("obtainAmount", obtainAmount);
}

void DemonTownLabyrinthExpeditionRewardDto::Describe(Fields& f) {
    ResponseBase::Describe(f);
    f("rewardedCurrency", rewardedCurrency);
    f("rewardedSoulExp", rewardedSoulExp);
}

void ResponseDemonTownLabyrinthRewardReceive::Describe(Fields& f) {
    ResponseBase::Describe(f);
    f("rewardedMailBundleIds", rewardedMailBundleIds);
}

void ResponseGetDemonTownGateBattleDetail::Describe(Fields& f) {
    ResponseBase::Describe(f);
    // The position in this list is the defence order, so sorting it in place would lose that
    // order.
    f("defenderStatus", defenderStatus);
    f("attackerStatus", attackerStatus);
    f("lastIncreasingOrderTime", lastIncreasingOrderTime);
    f("canDefenseAction", canDefenseAction);
    f("defenseCoolDownEndTime", defenseCoolDownEndTime);
}

void DemonTownGateBattleStatusDto::Describe(Fields& f) {
    ResponseBase::Describe(f);
    f("attackerDebuffCount", attackerDebuffCount);
    f("defenderCharacterId", defenderCharacterId);
    f("defenderDebuffCount", defenderDebuffCount);
    f("currentHpRatio", currentHpRatio);
    // Keep this id through the fight: the finish request names the battle by it.
    f("recordUuid", recordUuid);
}

void DemonTownLabyrinthBattleRecordDto::Describe(Fields& f) {
    ResponseBase::Describe(f);
    f("gateId", gateId);
    f("startTime", startTime);
    f("endTime", endTime);
    f("isEnd", isEnd);
    // Read this together with isEnd: false is also the default, so on a battle that has not ended
    // it does not mean that the defender won.
    f("isAttackerWin", isAttackerWin);
    f("attackerProfile", attackerProfile);
    f("defenderProfile", defenderProfile);
}

void DemonTownLabyrinthRankinData::Describe(Fields& f) {
    f("characterId", characterId);
    f("score", score);
    f("appearanceType", appearanceType);
    // The first place is 0, so a display that counts from 1 shows rank + 1: 0 becomes 1 and 9
    // becomes 10.
    f("rank", rank);
    f("nickname", nickname);
    f("shockTroopId", shockTroopId);
    f("shockTroopName", shockTroopName);
    f("shockTroopMarks", shockTroopMarks);
    f("guildMarks", guildMarks);
    f("languageDivisionServerId", languageDivisionServerId);
}

void DemonTownLabyrinthRankingDto::Describe(Fields& f) {
    ResponseBase::Describe(f);
    f("seasonStatus", seasonStatus);
    f("rankings", rankings);
    // A single entry of the same type as the rows, so code that shows a row can show the player's
    // own line too.
    f("myRanking", myRanking);
}

}  // namespace ember::vantel
