#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/Decimal.h"
#include "tables/types/BattleFieldType.h"
#include "tables/types/BossRaidType.h"
#include "tables/types/LogSourceType.h"
#include "tables/types/ThemeContentsType.h"

namespace ember {
struct StageInfoData;
struct ThemeInfoData;
}  // namespace ember

/// What the tables alone can tell of a stage.
namespace ember::CommonGame {

/// A stage with its theme.
struct StageRows {
    const StageInfoData& stage;
    const ThemeInfoData& theme;

    ThemeContentsType ContentsType() const;
};

/// Absent when either row is missing.
std::optional<StageRows> FindStageRows(int64_t stageId);

/// In table order.
const std::vector<const StageInfoData*>& StagesOfTheme(int64_t themeId);
std::vector<const ThemeInfoData*> ThemesOfType(ThemeContentsType type);

/// The dungeons from the gold dungeon to the world boss.
bool IsChallengeDungeon(ThemeContentsType type);

/// Whether the stage is of a kind that can be swept.
bool IsAvailableAutoPlayStage(int64_t stageId);
bool IsShortDelayStage(int64_t stageId);

// These give NONE or 0 for what they don't know.
BossRaidType GetBossRaidTypeByStageId(int64_t stageId);
int64_t GetBossRaidStageIdByRaidType(BossRaidType type);
int64_t GetBattleFieldStageIdByBattleFieldType(BattleFieldType type);

struct RaidReward {
    int64_t rewardId = 0;
    Decimal rewardValue;
};

/// The reward of the lowest level whose score is at least this, or of the highest. A score of 0 earns 0 of
/// it.
std::optional<RaidReward> GetBossRaidRewardValueByScore(BossRaidType type, double score);

struct BackgroundResNames {
    std::string tileResName;
    std::string bgResName;
};

/// The stage's own pictures, or else those of its theme.
BackgroundResNames GetBackgroundResName(int64_t stageId);

/// What analytics call the gains of a theme's stages.
LogSourceType GetSourceTypeByThemeData(const ThemeInfoData& theme);

}  // namespace ember::CommonGame
