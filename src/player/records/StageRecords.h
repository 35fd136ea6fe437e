#pragma once

#include "engine/base/OrderedMap.h"
#include "engine/base/OrderedSet.h"
#include "engine/json/Fields.h"

namespace ember {

/// The progress through every content that has stages.
struct UserStageInfo {
    int64_t PrevAdventureStageId = 0;  // Where the adventure stands now.
    int64_t LastAdventureStageId = 0;  // The furthest stage reached that is no boss stage.
    OrderedSet<int64_t> ClearStageSet;
    OrderedMap<int64_t, int64_t> LastThemeBossClearTime;  // Server ticks by stage id.
    OrderedMap<int64_t, int> LimitStageClearCountMap;     // Clears in this period, by theme id.
    OrderedSet<int64_t> ReceivedFirstRewardStageSet;

    // Despite their names, these hold the highest theme cleared.
    int64_t MaxSiegeStageId = 0;
    int64_t MaxThemeBossStageId = 0;
    int64_t MaxGoldDungeonStageId = 0;
    int64_t MaxMaterialDungeonStageId = 0;
    int64_t MaxDarkDungeonStageId = 0;
    int64_t MaxDragonDungeonStageId = 0;
    int64_t MaxBossDungeonStageId = 0;
    int64_t MaxRuneDungeonStageId = 0;
    int64_t MaxExpDungeonStageId = 0;
    int64_t MaxWorldBossDungeonStageId = 0;

    bool IsValidData() const { return PrevAdventureStageId > 0; }

    void Describe(Fields& f);
};

/// Conquered sieges and the rewards in production. The times are server ticks.
struct UserSiegeInfo {
    OrderedMap<int64_t, int64_t> ClearMap;       // When each theme was conquered.
    OrderedMap<int64_t, int64_t> RewardTimeMap;  // From when each reward's production counts.

    bool IsValidData() const { return !ClearMap.empty() || !RewardTimeMap.empty(); }

    void Describe(Fields& f);
};

}  // namespace ember
