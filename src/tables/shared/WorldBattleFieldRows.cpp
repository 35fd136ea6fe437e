/*
 * Describes the world battle field's rows that add fields to a shared base, calling the base's
 * `Describe` first so that inherited keys come before the row's own. The matching rule has no base
 * and lists three rank ranges, each with its weight.
 */
#include "tables/shared/WorldBattleFieldRows.h"

#include "engine/json/Fields.h"

namespace ember::vantel {

void WorldBattleFieldConstData::Describe(Fields& f) {
    BattleFieldRules::Describe(f);
    // The key has a capital S in `OffSet`, like the member but unlike `seasonSettlementOffset`
    // below.
    f("monsterSettlementOffSet", monsterSettlementOffSet);
    f("notiMentionMemberIds", notiMentionMemberIds);
    f("openTime", openTime);
    f("openWeekDay", openWeekDay);
    f("seasonIntervalDay", seasonIntervalDay);
    f("seasonSettlementOffset", seasonSettlementOffset);
}

void WorldBattleFieldRewardByRankData::Describe(Fields& f) {
    RankRange::Describe(f);
    f("rewardPoint", rewardPoint);
}

void WorldBattleFieldRewardByGroupShockTroopRankData::Describe(Fields& f) {
    RewardByRankData::Describe(f);
    f("shockTroopMailBundleId", shockTroopMailBundleId);
}

void WorldBattleFieldMatchingRuleData::Describe(Fields& f) {
    // In each group of three, the end of the range comes before its start.
    f("characterRankRangeEnd", characterRankRangeEnd);
    f("characterRankRangeStart", characterRankRangeStart);
    f("characterWeightMultiplier", characterWeightMultiplier);
    f("serverRankRangeEnd", serverRankRangeEnd);
    f("serverRankRangeStart", serverRankRangeStart);
    f("serverWeightMultiplier", serverWeightMultiplier);
    f("shockTroopRankRangeEnd", shockTroopRankRangeEnd);
    f("shockTroopRankRangeStart", shockTroopRankRangeStart);
    f("shockTroopWeightMultiplier", shockTroopWeightMultiplier);
}

}  // namespace ember::vantel
