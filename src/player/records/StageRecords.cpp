/*
 * Stores the progress through the stages and the sieges, in plain fields, sets and maps of ticks
 * or counts.
 */
#include "player/records/StageRecords.h"

namespace ember {

void UserStageInfo::Describe(Fields& f) {
    // IsValidData rests on this field alone: if it is absent from a save it loads as 0, and the
    // whole record counts as invalid whatever the others hold.
    f("PrevAdventureStageId", PrevAdventureStageId);
    f("LastAdventureStageId", LastAdventureStageId);
    f("ClearStageSet", ClearStageSet);
    f("LastThemeBossClearTime", LastThemeBossClearTime);
    f("LimitStageClearCountMap", LimitStageClearCountMap);
    f("ReceivedFirstRewardStageSet", ReceivedFirstRewardStageSet);
    // From here on the keys begin with a small letter, unlike the members. Keep them as they are,
    // since existing saves use this spelling.
    f("maxSiegeStageId", MaxSiegeStageId);
    f("maxThemeBossStageId", MaxThemeBossStageId);
    f("maxGoldDungeonStageId", MaxGoldDungeonStageId);
    f("maxMaterialDungeonStageId", MaxMaterialDungeonStageId);
    f("maxDarkDungeonStageId", MaxDarkDungeonStageId);
    f("maxDragonDungeonStageId", MaxDragonDungeonStageId);
    f("maxBossDungeonStageId", MaxBossDungeonStageId);
    f("maxRuneDungeonStageId", MaxRuneDungeonStageId);
    f("maxExpDungeonStageId", MaxExpDungeonStageId);
    f("maxWorldBossDungeonStageId", MaxWorldBossDungeonStageId);
}

void UserSiegeInfo::Describe(Fields& f) {
    f("ClearMap", ClearMap);
    f("RewardTimeMap", RewardTimeMap);
}

}  // namespace ember
