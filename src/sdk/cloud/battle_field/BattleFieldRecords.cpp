/*
 * Binds the battlefield, flag battle and battle pass records to their JSON keys. Answers describe
 * the ResponseBase envelope and then their payload, and so do many of the smaller records here,
 * such as the monster, region and flag status ones. The player status, ranking rows, flag battle
 * profiles and records, and pass products go without it. Flag battles are described at several
 * levels: all regions, one region, a single attacker or defender, and the finished fights. Apart
 * from one ranking constructor there is no logic, so what must be kept is the spelling of the
 * keys.
 */
#include "sdk/cloud/battle_field/BattleFieldRecords.h"

#include <utility>

#include "engine/json/Fields.h"

namespace ember::vantel {

// Score and rank come before the character id, and all three are ints, so swapped arguments
// compile unnoticed: (500, 3, 42, name) is score 500, rank 3, character 42. The appearance and
// shock troop members are not set from arguments. The name is taken by value and moved, which
// spares a second copy.
BattleFieldRankingData::BattleFieldRankingData(int score, int rank, int characterId, std::string nickname)
    : characterId(characterId), score(score), rank(rank), nickname(std::move(nickname)) {}

void BattleFieldStatusDto::Describe(Fields& f) {
    // The daily limits travel beside the playable amounts, in both tries and seconds, so a reader
    // needs no table to show one against the other.
    f("dailyMaxPlayableCount", dailyMaxPlayableCount);
    f("dailyMaxPlayableSeconds", dailyMaxPlayableSeconds);
    f("dailyPlayableCount", dailyPlayableCount);
    f("dailyPlayableSeconds", dailyPlayableSeconds);
}

void ResponseGetBattleFieldStatus::Describe(Fields& f) {
    ResponseBase::Describe(f);
    f("userStatus", userStatus);
    // The three scores are bound independently; none is worked out from the others here.
    f("updatedScore", updatedScore);
    f("originalScore", originalScore);
    f("addedScore", addedScore);
    f("nextResetTime", nextResetTime);
}

void BattleFieldMonsterDto::Describe(Fields& f) {
    // The envelope is described although this is one monster and not a whole answer, so its fields
    // belong to the record's JSON as well.
    ResponseBase::Describe(f);
    f("id", id);
    f("monsterId", monsterId);
    f("region", region);
    // The key is spelled this way on purpose of matching: it is compared as text, so correcting it
    // on this side alone would lose the value.
    f("attbute", attbute);
    f("grade", grade);
    f("level", level);
    f("position", position);
    f("hasAttacked", hasAttacked);
    f("disappearedTime", disappearedTime);
    f("disappearedTimeStyle", disappearedTimeStyle);
    f("rewardGroupId", rewardGroupId);
    f("nextCanTryTime", nextCanTryTime);
}

void ResponseGetBattleFieldRegionDetail::Describe(Fields& f) {
    ResponseBase::Describe(f);
    f("battlefields", battlefields);
}

void ResponseGetBattleFieldMonsterDetail::Describe(Fields& f) {
    ResponseBase::Describe(f);
    // Singular here and plural in the region answer, so the two detail answers cannot share a key.
    f("battlefield", battlefield);
}

void BattleFieldRegionDto::Describe(Fields& f) {
    ResponseBase::Describe(f);
    f("region", region);
    f("battlefields", battlefields);
}

void ResponseGetBattleFieldAllDetail::Describe(Fields& f) {
    ResponseBase::Describe(f);
    f("regions", regions);
}

void BattleFieldRankingData::Describe(Fields& f) {
    f("characterId", characterId);
    f("score", score);
    f("appearanceType", appearanceType);
    f("rank", rank);
    // All lower case here, while the flag records below use "nickName".
    f("nickname", nickname);
    f("shockTroopId", shockTroopId);
    f("shockTroopName", shockTroopName);
    f("shockTroopMarks", shockTroopMarks);
}

void BattleFieldRankingDto::Describe(Fields& f) {
    ResponseBase::Describe(f);
    f("battlefieldId", battlefieldId);
    f("monster", monster);
    f("rankings", rankings);
    // The player's own row has a key apart from the rankings, as in the arena's ranking answer.
    f("myRanking", myRanking);
}

void ResponseGetBattleFieldRank::Describe(Fields& f) {
    ResponseBase::Describe(f);
    f("details", details);
}

void BattleFieldRecordDto::Describe(Fields& f) {
    ResponseBase::Describe(f);
    // The "f" of "battlefieldId" is lower case although the type names write BattleField; the flag
    // defender's id key follows the same spelling.
    f("battlefieldId", battlefieldId);
    f("score", score);
    f("createdTime", createdTime);
    f("rank", rank);
    f("battlefield", battlefield);
}

void ResponseGetBattleFieldRecord::Describe(Fields& f) {
    ResponseBase::Describe(f);
    f("records", records);
}

void BattleFieldFlagShockTroopDto::Describe(Fields& f) {
    ResponseBase::Describe(f);
    f("languageDivisionId", languageDivisionId);
    // The id, name and marks use the same three keys as in BattleFieldRankingData, but there they
    // lie flat in the row and here they form a record.
    f("shockTroopId", shockTroopId);
    f("shockTroopName", shockTroopName);
    f("shockTroopMarks", shockTroopMarks);
}

void BattleFieldFlagStatus::Describe(Fields& f) {
    ResponseBase::Describe(f);
    f("region", region);
    f("shockTroopInfo", shockTroopInfo);
}

void BattleFieldFlagAttackerStatusDto::Describe(Fields& f) {
    ResponseBase::Describe(f);
    f("attackerCharacterId", attackerCharacterId);
    // The debuff key carries the side's name, so the attacker's and the defender's counts stay
    // apart where BattleFieldFlagBattleStatusDto holds both.
    f("attackerDebuffCount", attackerDebuffCount);
    f("canAttack", canAttack);
    f("nextAttackPossibleTime", nextAttackPossibleTime);
    f("nickName", nickName);
    f("appearanceType", appearanceType);
    f("languageDivisionServerId", languageDivisionServerId);
    f("bestStage", bestStage);
    f("debuffDecreaseTime", debuffDecreaseTime);
    // The rest flag and its end time go together, and the defender record repeats the pair under
    // the same keys.
    f("isInRest", isInRest);
    f("restEndTime", restEndTime);
}

void BattleFieldFlagDefenderStatusDto::Describe(Fields& f) {
    ResponseBase::Describe(f);
    f("battlefieldFlagDefenderId", battlefieldFlagDefenderId);
    f("defenderCharacterId", defenderCharacterId);
    f("isWaitRevival", isWaitRevival);
    f("activeBattleCount", activeBattleCount);
    f("defenderDebuffCount", defenderDebuffCount);
    // Health travels as a ratio and not as points, so a reader needs the defender's maximum to get
    // an amount: a ratio of one half of 8000 is 4000.
    f("currentHpRatio", currentHpRatio);
    f("birthTime", birthTime);
    f("defenseOrder", defenseOrder);
    f("nickName", nickName);
    f("appearanceType", appearanceType);
    f("languageDivisionServerId", languageDivisionServerId);
    f("bestStage", bestStage);
    f("debuffDecreaseTime", debuffDecreaseTime);
    f("region", region);
    f("isInRest", isInRest);
    f("restEndTime", restEndTime);
    f("opponent", opponent);
}

void BattleFieldFlagUserStatusDto::Describe(Fields& f) {
    ResponseBase::Describe(f);
    // These three keys also appear in ResponseGetBattleFieldFlagDetail, so a change to one of them
    // concerns both records.
    f("defenderStatus", defenderStatus);
    f("attackerStatus", attackerStatus);
    f("lastIncreasingOrderTime", lastIncreasingOrderTime);
}

void ResponseGetBattleFieldFlagDetailAll::Describe(Fields& f) {
    ResponseBase::Describe(f);
    f("regionStatus", regionStatus);
    // The player's own status stands beside the regions and is not part of any one of them.
    f("myStatus", myStatus);
}

void ResponseGetBattleFieldFlagDetail::Describe(Fields& f) {
    ResponseBase::Describe(f);
    f("shockTroopInfo", shockTroopInfo);
    f("defenderStatus", defenderStatus);
    f("attackerStatus", attackerStatus);
    f("lastIncreasingOrderTime", lastIncreasingOrderTime);
}

void BattleFieldFlagBattleStatusDto::Describe(Fields& f) {
    ResponseBase::Describe(f);
    f("attackerDebuffCount", attackerDebuffCount);
    f("defenderCharacterId", defenderCharacterId);
    f("defenderDebuffCount", defenderDebuffCount);
    f("currentHpRatio", currentHpRatio);
    // Identifies the fight in the same way as the recordUuid of a server arena start.
    f("recordUuid", recordUuid);
}

void FlagBattleProfileDto::Describe(Fields& f) {
    f("characterId", characterId);
    f("languageDivisionServerId", languageDivisionServerId);
    f("nickName", nickName);
    f("appearanceType", appearanceType);
    f("debuffCount", debuffCount);
    // Start and finish are both kept, so the health lost in the fight is their difference: 0.75
    // and 0.5 give 0.25.
    f("hpRatioAtStart", hpRatioAtStart);
    f("hpRatioAtFinish", hpRatioAtFinish);
}

void FlagBattleRecordDto::Describe(Fields& f) {
    f("region", region);
    f("startTime", startTime);
    f("isEnd", isEnd);
    f("endTime", endTime);
    // The result is told from the attacker's side, unlike isWin in the arena's records. A player
    // who defended has won when this is false and isEnd is true.
    f("isAttackerWin", isAttackerWin);
    f("attackerProfile", attackerProfile);
    f("defenderProfile", defenderProfile);
    f("isLastAttack", isLastAttack);
}

void ResponseGetFlagBattleRecord::Describe(Fields& f) {
    ResponseBase::Describe(f);
    f("records", records);
}

void BattlePassProductDto::Describe(Fields& f) {
    // Pass products have no envelope; it is described once, by ResponseGetBattlePass.
    f("endTime", endTime);
    f("passType", passType);
}

void ResponseGetBattlePass::Describe(Fields& f) {
    ResponseBase::Describe(f);
    f("passes", passes);
    // Purchases come under a key of their own, so a pass and its purchase have to be matched by
    // the reader.
    f("purchases", purchases);
}

}  // namespace ember::vantel
