#include "tables/shared/WorldBattleFieldRows.h"

#include "engine/json/Fields.h"

namespace ember::vantel {

void WorldBattleFieldConstData::Describe(Fields& f) {
    ContentGate::Describe(f);
    f("activeUserDivValue", activeUserDivValue);
    f("battleFieldResultTimeLimit", battleFieldResultTimeLimit);
    f("bossActiveUserDivValue", bossActiveUserDivValue);
    f("calculateCount", calculateCount);
    f("calculateOffSet", calculateOffSet);
    f("dailyLimit", dailyLimit);
    f("dailyMaxMonsterCount", dailyMaxMonsterCount);
    f("enableBoss", enableBoss);
    f("enableFlag", enableFlag);
    f("increaseCycle", increaseCycle);
    f("increaseLevel", increaseLevel);
    f("isKnockback", isKnockback);
    f("knockbackCount", knockbackCount);
    f("knockbackPower", knockbackPower);
    f("maxIncreaseLevel", maxIncreaseLevel);
    f("maxMonsterCountOnServer", maxMonsterCountOnServer);
    f("maxMonsterQueueLengthOnServer", maxMonsterQueueLengthOnServer);
    f("monsterExtinctionOffset", monsterExtinctionOffset);
    f("monsterSettlementOffSet", monsterSettlementOffSet);
    f("monsterTryCoolDownTimeSecond", monsterTryCoolDownTimeSecond);
    f("monsterTryCoolDownTimeSeconds", monsterTryCoolDownTimeSeconds);
    f("monsterViewCount", monsterViewCount);
    f("notiMentionMemberIds", notiMentionMemberIds);
    f("openTime", openTime);
    f("openWeekDay", openWeekDay);
    f("rankingRecordAliveSeconds", rankingRecordAliveSeconds);
    f("scorePerWave", scorePerWave);
    f("seasonIntervalDay", seasonIntervalDay);
    f("seasonSettlementOffset", seasonSettlementOffset);
    f("startWavePerLevel", startWavePerLevel);
    f("userTimeLimit", userTimeLimit);
    f("wavePerLevel", wavePerLevel);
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
