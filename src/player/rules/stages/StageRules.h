#pragma once

#include "core/time/DayOffsetType.h"
#include "player/rules/Rules.h"
#include "tables/types/ThemeContentsType.h"

namespace ember {

/// Which stages are cleared, and where the adventure stands: the stage count that the player sees grows by
/// one with every boss stage of the adventure cleared. Also the theme bosses, fought once a server day, the
/// clears of limited themes in their period, the first-clear rewards and the highest theme of each dungeon.
class StageRules : public Rules {
public:
    using Rules::Rules;

    /// Stage 0 always counts as cleared.
    bool IsClearStage(int64_t stageId) const;
    void AddClearStage(int64_t stageId);

    /// Marks a stage cleared without play; a developer's tool.
    void CheatAddClearStage(int64_t stageId);

    /// Whether the theme is not locked, and its first stage is open.
    bool IsThemeActivate(int64_t themeId) const;

    int64_t GetPrevAdventureStageId() const;
    void SetPrevAdventureStageId(int64_t stageId);
    int64_t GetLastAdventureStageId() const;

    /// Raises the furthest stage reached; only a stage of the adventure that is no boss stage counts.
    void SetLastAdventureStageId(int64_t stageId);

    int GetNormalStageClearCount() const;

    /// -1 when there is none.
    int64_t GetNormalStageId(int stageCount) const;
    int GetCurrentStageIndex() const;
    int GetMaxStageCount() const;
    int GetMaxStageValue() const { return GetMaxStageCount(); }

    bool CheckThemeCostItemEnough(int64_t stageId, bool showNotice);

    int64_t GetLastThemeBossClearTime(int64_t stageId) const;

    /// Ticks until the theme boss may be fought again: it waits for the next server day once cleared today.
    int64_t GetThemeBossRemainTime(int64_t stageId) const;
    void SetLastThemeBossClearTime(int64_t stageId, int64_t time);
    bool CanAttackThemeBoss(int64_t themeId) const;

    void AddLimitStageClearCount(int64_t themeId, int count);
    int GetLimitStageClearCount(int64_t themeId) const;
    void InitLimitStageClearCount(DayOffsetType type);

    bool IsReceivedFirstReward(int64_t stageId) const;
    bool CanReceiveFirstReward(int64_t stageId) const;

    /// Books the reward as taken; the battle's drop grants it.
    void ReceiveFirstReward(int64_t stageId);

    /// Stores as given, even a lower theme.
    void SetMaxStage(ThemeContentsType type, int64_t stageId);
    int64_t GetMaxStage(ThemeContentsType type) const;

private:
    int64_t* MaxStageField(ThemeContentsType type) const;

    /// Counted once, since the table does not change while the game runs.
    mutable int maxStageValue = -1;
};

}  // namespace ember
