/*
 * Lists the columns of themes, stages, wave layouts and monsters, and works out what entering a
 * theme costs. That cost depends on the stage level that SetStageLevel last stored in the row, so
 * the two calls belong together.
 */
#include "tables/rows/StageRows.h"

#include "tables/format/Columns.h"

namespace ember {

TABLE_COLUMNS(ThemeInfoData, Id, Name, IconResName, ThemeContentsType, TileResName, BackgroundResName,
              Difficulty, RefreshTimeSec, LimitType, LimitCount, EnterCostId, _enterCost, MajorDropItemType,
              IsLock, EnterCosts, ChangeCostStageLevel)

int ThemeInfoData::EnterCost() const {
    // Fewer than two costs means no steps: the flat cost applies, even if the list holds one
    // entry.
    if (EnterCosts.size() < 2) {
        return _enterCost;
    }

    // A threshold without a cost of its own is ignored.
    const size_t stepCount = std::min(EnterCosts.size(), ChangeCostStageLevel.size());
    size_t position = 0;
    for (size_t step = 0; step < stepCount; ++step) {
        // The last match wins, so thresholds must ascend. Costs 5, 8, 12 from levels 1, 50, 100
        // give 8 at level 60; a level below every threshold gets the first cost.
        if (ChangeCostStageLevel[step] <= _stageLevel) {
            position = step;
        }
    }
    return EnterCosts[position];
}

TABLE_COLUMNS(StageInfoData, Id, ThemeId, StageNo, StageElementType, ActivateStageId, IsBossStage,
              TileResName, BackgroundResName, Name, Round, MonsterLv, DropGold, BossDropGold, DropItemGroupNo,
              BossDropItemGroupNo, ArrangementIds, MonsterIds, BossId, FirstRewardId, FirstRewardValue)

TABLE_COLUMNS(StageArrangeInfoData, Id, Arranges)

TABLE_COLUMNS(MonsterInfoData, Id, Name, BasePrefabName, ResName, BaseDamage, BaseHp, BaseAcc, BaseEva,
              BaseExp, Range, AttackReadyTime, AttackCastingTime, skillIds, transformId)

TABLE_COLUMNS(MonsterLevelInfoData, Level, ModHp, ModAcc, ModEva, ModExp, ModDamage, StageDamage)

}  // namespace ember
