/*
 * Ties the battle field's settings, monsters, regions and rewards to their JSON names. Many rows
 * are found by position, so a list must keep its order and have no gaps. A monster leads to reward
 * groups, a group to one reward per rank row, and a reward to its mail bundles; a region leads to
 * the attribute of its monsters. The settings build up in layers, each Describe calling its base
 * first.
 */
#include "tables/shared/BattleFieldRows.h"

#include "engine/json/Fields.h"

namespace ember::vantel {

void BattleFieldRules::Describe(Fields& f) {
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
    f("monsterTryCoolDownTimeSecond", monsterTryCoolDownTimeSecond);
    // Differs from the name above by one letter, but this one is a list and the other a single
    // number, so the two must not be swapped.
    f("monsterTryCoolDownTimeSeconds", monsterTryCoolDownTimeSeconds);
    f("monsterViewCount", monsterViewCount);
    f("rankingRecordAliveSeconds", rankingRecordAliveSeconds);
    f("scorePerWave", scorePerWave);
    f("startWavePerLevel", startWavePerLevel);
    f("userTimeLimit", userTimeLimit);
    f("wavePerLevel", wavePerLevel);
}

void BattleFieldConstData::Describe(Fields& f) {
    // Brings in the shared rules and, through them, the content gate, so this struct lists only
    // what it adds.
    BattleFieldRules::Describe(f);
    f("battleFieldDamagerRate", battleFieldDamagerRate);
    f("battleFieldDotRate", battleFieldDotRate);
    f("battleFieldHPRate", battleFieldHPRate);
    // The lower-case f is part of the JSON name and has to match the data as it stands.
    f("isfixedMonsterLevel", isfixedMonsterLevel);
    f("pauseSeconds", pauseSeconds);
    f("startIncreasingWave", startIncreasingWave);
}

void BattleFieldEventData::Describe(Fields& f) {
    f("endEventTime", endEventTime);
    f("isEventActivate", isEventActivate);
    f("startEventTime", startEventTime);
}

void BattleFieldMonsterData::Describe(Fields& f) {
    f("id", id);
    f("appearanceChance", appearanceChance);
    f("attribute", attribute);
    f("grade", grade);
    f("maxLevel", maxLevel);
    f("minLevel", minLevel);
    f("monsterId", monsterId);
    f("prefabName", prefabName);
    f("region", region);
    f("rewardGroupIds", rewardGroupIds);
}

void BattleFieldMonsterDeleteTimeData::Describe(Fields& f) {
    f("id", id);
    f("appearanceChance", appearanceChance);
    f("lmk", lmk);
    f("maxSeconds", maxSeconds);
    f("minSeconds", minSeconds);
}

void BattleFieldMonsterAttribute::Describe(Fields& f) {
    f("id", id);
    f("attributeType", attributeType);
    f("lmk", lmk);
    f("param0", param0);
    f("param1", param1);
}

void BattleFieldRegionData::Describe(Fields& f) {
    f("id", id);
    f("attributeId", attributeId);
}

void BattleFieldRewardGroupData::Describe(Fields& f) {
    f("groupId", groupId);
    f("rewardGroupChance", rewardGroupChance);
    // The player's row in the rank table is the index here: with rewards 4, 7, 9, the second row
    // pays the reward at position 7.
    f("rewardIds", rewardIds);
}

void BattleFieldRewardData::Describe(Fields& f) {
    f("mailBundleId", mailBundleId);
    f("rewardId", rewardId);
    // A reward without a shock troop bundle needs a negative number such as -1. The member starts
    // at 0, which does not count as none.
    f("shockTroopMailBundleId", shockTroopMailBundleId);
}

void RewardByRankData::Describe(Fields& f) {
    // Describes the rank bounds. BattleFieldRewardByRankData adds nothing to them and so uses the
    // inherited Describe directly.
    RankRange::Describe(f);
    f("mailBundleIds", mailBundleIds);
}

}  // namespace ember::vantel
