/*
 * Binds the ego records to their JSON keys through the Fields visitor. Answers describe their
 * ResponseBase part before their own fields, while EgoDto and EgoDungeonRankingData are plain
 * parts held inside answers and have no base to describe.
 */
#include "sdk/cloud/ego/EgoRecords.h"

#include "engine/json/Fields.h"

namespace ember::vantel {

void EgoDto::Describe(Fields& f) {
    f("egoId", egoId);
    f("count", count);
    f("level", level);
}

void ResponseGetEgoList::Describe(Fields& f) {
    ResponseBase::Describe(f);
    f("egos", egos);
    // Both are optional, so having no ego stays distinct from a default EgoDto, whose `egoId` is
    // 0.
    f("equippedEgo", equippedEgo);
    f("equippedLookEgo", equippedLookEgo);
}

void ResponseUpgradeEgo::Describe(Fields& f) {
    ResponseBase::Describe(f);
    f("currentEgo", currentEgo);
}

void ResponseGetDemonEgo::Describe(Fields& f) {
    ResponseBase::Describe(f);
    // DemonEgoDto declares no Describe or fields of its own; what it holds comes from
    // DemonGrowthDto.
    f("demonEgo", demonEgo);
}

void ResponseApplyDemonEgo::Describe(Fields& f) {
    ResponseBase::Describe(f);
    f("currentDemonEgo", currentDemonEgo);
    f("rewardedEgo", rewardedEgo);
}

void EgoDungeonDto::Describe(Fields& f) {
    // This Dto is a whole answer, not a nested part, so it needs the base call too.
    ResponseBase::Describe(f);
    f("lastClearLevel", lastClearLevel);
    f("maxClearLevel", maxClearLevel);
    f("freeRewardedCount", freeRewardedCount);
    f("adRewardedCount", adRewardedCount);
}

void ResponseEgoDungeonClear::Describe(Fields& f) {
    ResponseBase::Describe(f);
    f("rewardAmount", rewardAmount);
    f("addedRewardAmount", addedRewardAmount);
    f("maxClearLevel", maxClearLevel);
    f("freeRewardedCount", freeRewardedCount);
    f("adRewardedCount", adRewardedCount);
}

void EgoDungeonRankingData::Describe(Fields& f) {
    f("characterId", characterId);
    f("score", score);
    f("appearanceType", appearanceType);
    f("rank", rank);
    f("nickName", nickName);
    f("languageDivisionServerId", languageDivisionServerId);
}

void EgoDungeonRankingDto::Describe(Fields& f) {
    ResponseBase::Describe(f);
    f("ranking", ranking);
    f("myRanking", myRanking);
}

}  // namespace ember::vantel
