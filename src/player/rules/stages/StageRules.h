#pragma once

#include "core/time/DayOffsetType.h"
#include "player/rules/Rules.h"
#include "tables/types/ThemeContentsType.h"

namespace ember {

/// Which stages are cleared, and where the adventure stands.
class StageRules : public Rules {
public:
    using Rules::Rules;

    bool IsClearStage(int64_t stageId) const;
    void AddClearStage(int64_t stageId);

    /// Whether the theme is not locked, and its first stage is open.
    bool IsThemeActivate(int64_t themeId) const;

    int64_t GetLastAdventureStageId() const;
    int GetNormalStageClearCount() const;
    void SetPrevAdventureStageId(int64_t stageId);
    bool CheckThemeCostItemEnough(int64_t stageId, bool showNotice);
    int64_t GetThemeBossRemainTime(int64_t stageId) const;
    void SetLastThemeBossClearTime(int64_t stageId, int64_t time);
    int64_t GetMaxStage(ThemeContentsType type) const;
    void SetMaxStage(ThemeContentsType type, int64_t stageId);
    void InitLimitStageClearCount(DayOffsetType type);
};

}  // namespace ember
