#include "sdk/cloud/world_battle_field/WorldBattleFieldRecords.h"

#include <utility>

#include "engine/json/Fields.h"

namespace ember::vantel {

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
    f("rankings", rankings);
    f("myRanking", myRanking);
}

}  // namespace ember::vantel
