/*
 * Decides whether a difficulty, a land or the target of a stage mission is open to the player.
 * OpenMissionLand sorts out unsuitable missions first, then looks up the stage and asks CanEnter,
 * which joins IsDifficultyOpen with the state of the theme. The answers come from the content and
 * stage rules at the time of the call; nothing is cached here.
 */
#include "player/rules/stages/AdventureAccess.h"

#include <optional>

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

struct DifficultyLock {
    int difficulty;
    ContentsLockType lock;
};

/// The difficulties that open with a content of their own; the later ones open as the adventure does.
constexpr DifficultyLock DIFFICULTY_LOCKS[] = {
    {4, ContentsLockType::DIFFICULT_HELL_BTN}, {5, ContentsLockType::DIFFICULT_RUIN_BTN},
    {6, ContentsLockType::DIFFICULT_6_BTN},    {7, ContentsLockType::DIFFICULT_7_BTN},
    {8, ContentsLockType::DIFFICULT_8_BTN},    {9, ContentsLockType::DIFFICULT_9_BTN},
};

// Empty for a difficulty without a row, which sends IsDifficultyOpen on to the general adventure
// check.
std::optional<ContentsLockType> LockOf(int difficulty) {
    for (const DifficultyLock& entry : DIFFICULTY_LOCKS) {
        if (entry.difficulty == difficulty) {
            return entry.lock;
        }
    }
    return std::nullopt;
}

bool IsStageMissionAhead(const UserLevelMissionInfo& mission) {
    const bool targetsStage = mission.MissionType == LevelMissionType::ARRIVE_STAGE ||
                              mission.MissionType == LevelMissionType::CLEAR_STAGE;
    // Equal values mean that the mission is done: 4 of 5 is still ahead, 5 of 5 is not.
    return targetsStage && mission.CurMissionValue < mission.TargetMissionValue;
}

}  // namespace

bool AdventureAccess::IsDifficultyOpen(int difficulty, bool showNotice) const {
    ContentRules& contents = state.Contents();
    if (difficulty <= ALWAYS_OPEN_DIFFICULTIES) {
        return true;
    }
    // Difficulties up to 3 have returned by now; 4 to 9 find their lock in the table, and 10 falls
    // through to the adventure check below.
    if (const std::optional<ContentsLockType> lock = LockOf(difficulty)) {
        return contents.CheckContentsActivate(*lock, showNotice);
    }
    return contents.IsAdventureActiveDifficulty(difficulty, showNotice);
}

bool AdventureAccess::CanEnter(const ThemeInfoData& theme) const {
    // The notice stays off because this is a silent query: looking for a mission's land must not
    // bring up messages about closed difficulties.
    return IsDifficultyOpen(theme.Difficulty, /*showNotice=*/false) &&
           state.Stages().IsThemeActivate(theme.Id);
}

const ThemeInfoData* AdventureAccess::OpenMissionLand(const UserLevelMissionInfo& mission) const {
    if (!IsStageMissionAhead(mission)) {
        return nullptr;
    }
    // For both stage mission types SubMissionValue is read as a stage id; an id that the tables
    // lack yields null.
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
