/*
 * Binds the final tower ranking records to their JSON keys, base part first for the answer.
 */
#include "sdk/cloud/final_tower/FinalTowerRecords.h"

#include "engine/json/Fields.h"

namespace ember::vantel {

void FinalTowerRankingDto::Describe(Fields& f) {
    f("rank", rank);
    f("floor", floor);
    f("characterId", characterId);
    f("nickName", nickName);
    f("appearanceType", appearanceType);
    f("languageDivisionServerId", languageDivisionServerId);
    f("isBot", isBot);
}

void ResponseFinalTowerRank::Describe(Fields& f) {
    ResponseSuccessCodeBase::Describe(f);
    // A plain member, not an optional: left unfilled it holds rank 0, the same number as first
    // place.
    f("myRanking", myRanking);
    f("ranking", ranking);
}

}  // namespace ember::vantel
