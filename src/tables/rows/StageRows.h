#pragma once

#include "core/time/DayOffsetType.h"
#include "engine/base/TextId.h"
#include "tables/format/ITableData.h"
#include "tables/types/ElementType.h"
#include "tables/types/ThemeContentsType.h"
#include "tables/types/ThemeMajorDropItemType.h"

namespace ember {

/// A content and its stages: a region of the adventure, a dungeon, a raid, an arena.
struct ThemeInfoData : ITableData<ThemeInfoData> {
    int64_t Id = 0;
    TextId Name;
    std::string IconResName;
    ember::ThemeContentsType ThemeContentsType{};
    std::string TileResName;
    std::string BackgroundResName;
    int Difficulty = 0;
    int RefreshTimeSec = 0;
    DayOffsetType LimitType{};  // The period of `LimitCount`.
    int _enterCost = 0;         // Read it through `EnterCost`.
    int LimitCount = 0;
    int64_t EnterCostId = 0;
    ThemeMajorDropItemType MajorDropItemType{};
    bool IsLock = false;
    std::vector<int> EnterCosts;
    std::vector<int> ChangeCostStageLevel;  // Where each of `EnterCosts` starts to apply.
    mutable int _stageLevel = 0;  // Not a column: it only lives from `SetStageLevel` to `EnterCost`.

    /// Call it with the stage's `StageNo` right before `EnterCost`.
    void SetStageLevel(int stageLevel) const { _stageLevel = stageLevel; }
    int EnterCost() const;
};

/// A stage of a theme.
struct StageInfoData : ITableData<StageInfoData> {
    int64_t Id = 0;
    int64_t ThemeId = 0;
    int StageNo = 0;
    ElementType StageElementType{};
    int64_t ActivateStageId = 0;  // The stage that must be cleared first, or 0.
    bool IsBossStage = false;
    std::string TileResName;
    std::string BackgroundResName;
    TextId Name;
    int Round = 0;  // The number of waves.
    int MonsterLv = 0;
    int DropGold = 0;
    int BossDropGold = 0;
    int64_t DropItemGroupNo = 0;
    int64_t BossDropItemGroupNo = 0;
    std::vector<int64_t> ArrangementIds;  // Each wave picks one at random.
    std::vector<int64_t> MonsterIds;      // Each monster is picked at random.
    int64_t BossId = 0;
    int64_t FirstRewardId = 0;
    double FirstRewardValue = 0;
};

/// The layout of a wave.
struct StageArrangeInfoData : ITableData<StageArrangeInfoData> {
    int64_t Id = 0;
    std::vector<int> Arranges;  // Spawn slots in order; one above 0 holds a monster.
};

/// A monster before level scaling. Times are in seconds.
struct MonsterInfoData : ITableData<MonsterInfoData> {
    int64_t Id = 0;
    TextId Name;
    std::string BasePrefabName;
    std::string ResName;
    float BaseDamage = 0;
    double BaseHp = 0;
    double BaseAcc = 0;
    double BaseEva = 0;
    double BaseExp = 0;
    int Range = 0;
    float AttackReadyTime = 0;
    float AttackCastingTime = 0;
    std::vector<int64_t> skillIds;
    int64_t transformId = 0;  // The monster that it turns into, or 0.
};

/// How monsters scale at one level.
struct MonsterLevelInfoData : ITableData<MonsterLevelInfoData> {
    int64_t Level = 0;
    double ModHp = 0;
    double ModAcc = 0;
    double ModEva = 0;
    int64_t ModExp = 0;
    double ModDamage = 0;
    double StageDamage = 0;

    int64_t GetKey() const { return Level; }
};

}  // namespace ember
