#include "player/rules/stages/AdventureAccess.h"

#include <iterator>

#include "player/PlayerState.h"
#include "player/records/MissionRecords.h"
#include "player/rules/contents/ContentRules.h"
#include "player/rules/stages/StageRules.h"
#include "tables/GameVariables.h"
#include "tables/StageKinds.h"
#include "tables/rows/StageRows.h"
#include "tables/types/ContentsLockType.h"
#include "tables/types/LevelMissionType.h"

namespace ember {
namespace {

constexpr int ALWAYS_OPEN_DIFFICULTIES = 3;

/// The content locks of the difficulties from 4 to 9.
constexpr ContentsLockType DIFFICULTY_LOCKS[] = {
    ContentsLockType::DIFFICULT_HELL_BTN, ContentsLockType::DIFFICULT_RUIN_BTN,
    ContentsLockType::DIFFICULT_6_BTN,    ContentsLockType::DIFFICULT_7_BTN,
    ContentsLockType::DIFFICULT_8_BTN,    ContentsLockType::DIFFICULT_9_BTN,
};

constexpr int LAST_LOCKED_DIFFICULTY =
    ALWAYS_OPEN_DIFFICULTIES + static_cast<int>(std::size(DIFFICULTY_LOCKS));

bool IsStageMissionAhead(const UserLevelMissionInfo& mission) {
    const bool targetsStage = mission.MissionType == LevelMissionType::ARRIVE_STAGE ||
                              mission.MissionType == LevelMissionType::CLEAR_STAGE;
    return targetsStage && mission.CurMissionValue < mission.TargetMissionValue;
}

}  // namespace

bool AdventureAccess::IsDifficultyOpen(int difficulty, bool showNotice) const {
    ContentRules& contents = state.Contents();
    if (difficulty <= ALWAYS_OPEN_DIFFICULTIES) {
        return true;
    }
    if (difficulty <= LAST_LOCKED_DIFFICULTY) {
        const ContentsLockType lock = DIFFICULTY_LOCKS[difficulty - ALWAYS_OPEN_DIFFICULTIES - 1];
        return contents.CheckContentsActivate(lock, showNotice);
    }
    return contents.IsAdventureActiveDifficulty(difficulty, showNotice);
}

bool AdventureAccess::CanEnter(const ThemeInfoData& theme) const {
    return IsDifficultyOpen(theme.Difficulty, /*showNotice=*/false) &&
           state.Stages().IsThemeActivate(theme.Id);
}

const ThemeInfoData* AdventureAccess::OpenMissionLand(const UserLevelMissionInfo& mission) const {
    if (!IsStageMissionAhead(mission)) {
        return nullptr;
    }
    const auto rows = CommonGame::FindStageRows(mission.SubMissionValue);
    if (!rows || IsOldDungeon(rows->theme.Id) || !CanEnter(rows->theme)) {
        return nullptr;
    }
    return &rows->theme;
}

bool AdventureAccess::IsOldDungeon(int64_t themeId) {
    return themeId == GameVariables::OldDungeonGoldThemeId || themeId == GameVariables::OldDungeonExpThemeId;
}

}  // namespace ember
