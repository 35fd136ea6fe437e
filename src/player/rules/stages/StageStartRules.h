#pragma once

#include <optional>

#include "engine/base/Enum.h"
#include "player/rules/Rules.h"

namespace ember {

enum class BossRaidType;
enum class ContentsLockType;

struct StageInfoData;
struct ThemeInfoData;

NAMED_ENUM(StartBossRaidErrorType,
    NONE,
    NOT_ACTIVATE,
    IS_CLEARED_TODAY,
);

NAMED_ENUM(CanStartOrdealDungeonErrorType,
    NONE,
    NOT_ACTIVATE,
    ALREADY_CLEAR_STAGE,
    CLEAR_ALL,
    TABLE_ERROR,
    UNKOWN_ERROR,
);

/// The theme bosses that can be fought now, one after another.
struct ThemeBossAutoBattleInfo {
    int64_t startStageId = 0;
    int availableStageCount = 0;
};

/// Whether a stage may be started, and which comes next. To start one is to raise `EVENT_STAGE_SELECT`; the
/// game manager takes it from there.
class StageStartRules : public Rules {
public:
    using Rules::Rules;

    bool CanStartStage(int64_t stageId);

    // These give 0 when there is no such stage.

    /// The next one of a dungeon's theme, if it can be started.
    int64_t GetNextStageId(int64_t stageId);

    /// The first that can be started and is not yet cleared, across the themes of this difficulty and higher.
    int64_t FindNextSiegeWithStageNo(int64_t curStageId);
    int64_t FindNextChellengeWithStageNo(int64_t curStageId);

    /// A stage that is no raid for single players is refused without an error.
    bool CanStartBossRaid(int64_t stageId, StartBossRaidErrorType& errorType);
    bool StartBossRaid(int64_t stageId, bool isRetry, StartBossRaidErrorType& errorType);
    /// Entries of each raid a day: one, and what the boss raid season pass adds.
    int DailyRaidLimit() const;
    /// The content lock of a raid's button.
    static std::optional<ContentsLockType> RaidLockOf(BossRaidType type);

    bool CanStartOrdealDungeon(int64_t stageId, CanStartOrdealDungeonErrorType& errorType);
    bool StartOrdealDungeon(int64_t stageId, bool isRetry, CanStartOrdealDungeonErrorType& errorType);

    /// The screens check these two themselves.
    void StartGuildBossRaid(int64_t stageId, bool isRetry) { SelectStage(stageId, isRetry); }
    void StartPVP(int64_t stageId, bool isRetry) { SelectStage(stageId, isRetry); }

    /// The id is set even when the level is too low, and 0 after the last promotion.
    bool CanStartPromotionStage(int64_t& nextPromotionId) const;
    void StartPromotionStage(int64_t promotionId);

    ThemeBossAutoBattleInfo GetThemeBossAutoBattleInfo() const;

private:
    using ThemeFilter = bool (*)(const ThemeInfoData&);

    void SelectStage(int64_t stageId, bool isRetry);

    bool IsAllowedByItsContent(const StageInfoData& stage, const ThemeInfoData& theme);
    bool IsNextPromotion(int promotionNo) const;
    bool IsThemeBossBack(int64_t stageId) const;

    bool IsNextOrdealFloor(const StageInfoData& stage, int difficulty,
                           CanStartOrdealDungeonErrorType& errorType);
    int64_t FindNextUncleared(int64_t curStageId, ThemeFilter takesPart);
};

}  // namespace ember
