/*
 * Ties the members of the world battle field records to their JSON keys. A nested record, list or
 * optional is handed to Fields whole, which is how a ranking answer reaches down to its monster
 * and entries. Records with a base describe the base's fields first.
 */
#include "sdk/cloud/world_battle_field/WorldBattleFieldRecords.h"

#include <utility>

#include "engine/json/Fields.h"

namespace ember::vantel {

void WorldBattleFieldSeasonStatusDto::Describe(Fields& f) {
    f("seasonId", seasonId);
    f("startTime", startTime);
    f("endTime", endTime);
    f("groupId", groupId);
    f("groupServers", groupServers);
}

void ResponseGetWorldBattleFieldStatus::Describe(Fields& f) {
    // This Describe stands in for the base's, so without this call the envelope would be left out.
    ResponseBase::Describe(f);
    f("updatedScore", updatedScore);
    f("originalScore", originalScore);
    f("addedScore", addedScore);
    f("seasonStatus", seasonStatus);
    f("userStatus", userStatus);
    f("canReceiveReward", canReceiveReward);
}

void WorldBattleFieldMonsterDto::Describe(Fields& f) {
    // The plain battle field's monster supplies the other fields; this record adds only its group.
    BattleFieldMonsterDto::Describe(f);
    f("groupId", groupId);
}

void ResponseGetWorldBattleFieldRegionDetail::Describe(Fields& f) {
    ResponseBase::Describe(f);
    f("worldBattlefields", worldBattlefields);
}

void WorldBattleFieldRegionDto::Describe(Fields& f) {
    // A region is an element of the regions list and still carries an envelope of its own.
    ResponseBase::Describe(f);
    f("region", region);
    f("worldBattlefields", worldBattlefields);
}

void ResponseGetWorldBattleFieldAllDetail::Describe(Fields& f) {
    ResponseBase::Describe(f);
    f("regions", regions);
}

void WorldBattleFieldRecordDto::Describe(Fields& f) {
    ResponseBase::Describe(f);
    // The key is battlefieldId here, while the rankings and the requests use worldBattlefieldId.
    f("battlefieldId", battlefieldId);
    f("score", score);
    f("createdTime", createdTime);
    f("rank", rank);
    f("worldBattlefield", worldBattlefield);
}

void ResponseGetWorldBattleFieldRecord::Describe(Fields& f) {
    ResponseBase::Describe(f);
    f("records", records);
}

void ResponseWorldBattleFieldRewardReceive::Describe(Fields& f) {
    ResponseBase::Describe(f);
    f("rewardedMailBundleIds", rewardedMailBundleIds);
}

// Score and rank come before characterId, unlike the member order, and all three are ints: (900,
// 0, 42, name) is character 42 in first place with 900 points. The other fields keep their
// defaults, such as empty marks and server id 0.
WorldBattleFieldRankingData::WorldBattleFieldRankingData(int score, int rank, int characterId,
                                                         std::string nickname)
    : characterId(characterId), score(score), rank(rank), nickname(std::move(nickname)) {}

void WorldBattleFieldRankingData::Describe(Fields& f) {
    f("characterId", characterId);
    f("score", score);
    f("appearanceType", appearanceType);
    f("rank", rank);
    f("nickname", nickname);
    f("shockTroopId", shockTroopId);
    f("shockTroopName", shockTroopName);
    f("shockTroopMarks", shockTroopMarks);
    f("guildMarks", guildMarks);
    f("languageDivisionServerId", languageDivisionServerId);
}

void WorldBattleFieldRankingDto::Describe(Fields& f) {
    ResponseBase::Describe(f);
    f("worldBattlefieldId", worldBattlefieldId);
    f("monster", monster);
    f("rankings", rankings);
    f("myRanking", myRanking);
}

void ResponseGetWorldBattleFieldRank::Describe(Fields& f) {
    ResponseBase::Describe(f);
    f("details", details);
}

}  // namespace ember::vantel
