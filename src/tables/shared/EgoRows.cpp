/*
 * Binds the ego rows and the ego dungeon's settings to their key names through a `Fields` visitor.
 * Types with a base visit its fields first, then their own.
 */
#include "tables/shared/EgoRows.h"

#include "engine/json/Fields.h"

namespace ember::vantel {

void EgoConstData::Describe(Fields& f) {
    ContentGate::Describe(f);
    f("adRewardCount", adRewardCount);
    f("egoResultTimeLimit", egoResultTimeLimit);
    f("freeRewardCount", freeRewardCount);
    f("limitedTimeSeconds", limitedTimeSeconds);
    f("rewardCostKey", rewardCostKey);
}

void EgoData::Describe(Fields& f) {
    CollectibleData::Describe(f);
    f("isLock", isLock);
    f("orbCount", orbCount);
}

void EgoUpgradeData::Describe(Fields& f) {
    CompanionUpgradeData::Describe(f);
    f("egoId", egoId);
    // The default 0 is not the mark for none, which has to be negative.
    f("soulSkillId", soulSkillId);
}

void DemonEgoData::Describe(Fields& f) {
    DemonGradeData::Describe(f);
    f("rewardEgoId", rewardEgoId);
}

void EgoDungeonData::Describe(Fields& f) {
    f("id", id);
    f("clearRewardAmount", clearRewardAmount);
    f("dailyRewardAmount", dailyRewardAmount);
    // A value of 1.1 with a `hpDifficultyLevel` of 10 gives about 2.59 times the hit points.
    f("hpDifficulty", hpDifficulty);
    f("hpDifficultyLevel", hpDifficultyLevel);
    f("level", level);
    f("powerDifficulty", powerDifficulty);
    f("powerDifficultyLevel", powerDifficultyLevel);
    // A level recommended for day 15 but played on day 12 is 3 days early, which calls for the
    // debuff row whose `differenceDay` is 3.
    f("recommendedServerCreatedTime", recommendedServerCreatedTime);
    f("serverCreatedTimeLock", serverCreatedTimeLock);
}

void CreatedTimeDebuffData::Describe(Fields& f) {
    f("differenceDay", differenceDay);
    f("hpDebuffValue", hpDebuffValue);
    f("powerDebuffValue", powerDebuffValue);
}

}  // namespace ember::vantel
