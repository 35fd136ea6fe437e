#include <algorithm>
#include <optional>
#include <vector>

#include "battle/GameManager.h"
#include "battle/flow/StageEnding.h"
#include "battle/flow/StageStarts.h"
#include "core/texts/Localization.h"
#include "player/UserInfoManager.h"
#include "player/models/ego/Ego.h"
#include "player/models/soul/Soul.h"
#include "player/rules/buffs/BuffRules.h"
#include "player/rules/contents/ContentRules.h"
#include "player/rules/items/ItemRules.h"
#include "tables/StageKinds.h"
#include "tables/ports/SharedData.h"
#include "tables/rows/StageRows.h"
#include "tables/shared/SharedStaticDataWrapper.h"
#include "tables/types/ThemeContentsType.h"
#include "ui/notices/UINoticeManager.h"
#include "ui/panels/UIPanelStackManager.h"

// The end of a soul tower floor or an ego dungeon level: the clear is posted through its model, and an
// automatic run goes on to the next floor or level; a refused clear ends the run.

namespace ember {
namespace {

constexpr TextId NO_LEVEL_LEFT_TEXT{15715};
constexpr TextId SERVER_TOO_YOUNG_TEXT{15716};
constexpr TextId CLEAR_REFUSED_TEXT{11375};
constexpr int SOUL_TOWER_ENTRY_ITEM = 20130;
constexpr float NEXT_STAGE_FADE_SECONDS = 1;
constexpr size_t PLAY_KINDS = 3;

UserInfoManager& User() {
    return UserInfoManager::Instance();
}

int ClampIndex(int index, size_t count) {
    return std::clamp(index, 0, static_cast<int>(count) - 1);
}

std::optional<Player::DungeonPlayType> NextSoulTowerPlay() {
    const Player::SoulDungeonCache& dungeon = **Player::Soul::soulDungeonCache;
    if (dungeon.DailyFreePlayCount() >= 1) {
        return Player::DungeonPlayType::Free;
    }
    if (User().Buffs().IsAdPassActivated() && dungeon.DailyAdPlayCount() >= 1) {
        return Player::DungeonPlayType::AD;
    }
    if (User().Items().CheckItemEnough(SOUL_TOWER_ENTRY_ITEM, 1)) {
        return Player::DungeonPlayType::Currency;
    }
    return std::nullopt;
}

/// An automatic run that has nothing left to play hands the game back to farming with the mode off, so that
/// the next stage the player picks by hand is not carried on as a run, and with the entry panel's flag down,
/// so that no later fight's result reopens its screen on the strength of this run.
void EndAutomaticRun(GameManager& game) {
    game.SetAutoStageBossMode(false);
    game.EndPanelOn = false;
    game.Ending().GoToNormalStage();
}

/// A clear that the server refused counts for nothing and cannot be played on: the player is told, and the
/// run ends there, back on the farming stage, as a refused guild raid does.
void LeaveRefusedClear(const vantel::ResponseBase& answer) {
    if (answer.IsSuccess()) {
        return;
    }
    UINoticeManager::ShowDefaultNotice(CLEAR_REFUSED_TEXT);
    EndAutomaticRun(GameManager::Instance());
}

void AfterSoulTowerClear() {
    GameManager& game = GameManager::Instance();
    if (game.AutoStageBossMode()) {
        game.GoToNextSoulDungeonStage();
    } else {
        game.Ending().GoToNormalStage();
    }
}

void AfterEgoDungeonClear() {
    GameManager& game = GameManager::Instance();
    if (game.AutoStageBossMode()) {
        game.GoToNextEgoDungeonStage();
    } else {
        EndAutomaticRun(game);
    }
}

Task<> ClearSoulTowerFloor(std::vector<int> playCount) {
    LeaveRefusedClear(co_await Player::Soul::AsyncDungeonClear(std::move(playCount), AfterSoulTowerClear));
}

Task<> ClearEgoDungeonLevel() {
    LeaveRefusedClear(co_await Player::Ego::AsyncEgoDungeonClear(AfterEgoDungeonClear));
}

}  // namespace

void GameManager::ShowSoulTowerResultPopup() {
    const auto type = static_cast<size_t>(*Player::Soul::DungeonPlayType);
    if (type >= PLAY_KINDS) {
        return;
    }
    std::vector<int> playCount(PLAY_KINDS, 0);
    playCount[type] = 1;
    (void)ClearSoulTowerFloor(std::move(playCount));
}

void GameManager::ShowEgoDungeonResultPopup() {
    (void)ClearEgoDungeonLevel();
}

void GameManager::GoToNextSoulDungeonStage() {
    const std::vector<const StageInfoData*>& floors =
        CommonGame::StagesOfTheme(static_cast<int64_t>(ThemeContentsType::SoulTower));
    if (floors.empty() || !Player::Soul::soulDungeonCache->has_value()) {
        EndAutomaticRun(*this);
        return;
    }
    Player::SoulDungeonCache& dungeon = **Player::Soul::soulDungeonCache;
    dungeon.SetMaxClearDungeonId(dungeon.maxClearDungeonId() + 1);
    if (dungeon.maxClearDungeonId() >= static_cast<int>(floors.size())) {
        EndAutomaticRun(*this);
        return;
    }
    const std::optional<Player::DungeonPlayType> play = NextSoulTowerPlay();
    if (!play) {
        EndAutomaticRun(*this);
        return;
    }
    *Player::Soul::DungeonPlayType = *play;
    UIPanelStackManager::Instance().PopPanelAll();
    *Player::Soul::CurentDungeonId = ClampIndex(dungeon.maxClearDungeonId(), floors.size());
    Stages().StartStage(floors[static_cast<size_t>(*Player::Soul::CurentDungeonId)]->Id,
                        NEXT_STAGE_FADE_SECONDS);
}

void GameManager::GoToNextEgoDungeonStage() {
    Player::EgoDungeonCache& dungeon = *Player::Ego::egoDungeonCache;
    dungeon.SetMaxClearLevel(dungeon.MaxClearLevel() + 1);
    const int next = dungeon.MaxClearLevel();
    const auto& levels = SharedData().egoDungeonData;
    if (next >= static_cast<int>(levels.size())) {
        UINoticeManager::ShowDefaultNotice(NO_LEVEL_LEFT_TEXT);
        EndAutomaticRun(*this);
        return;
    }
    const vantel::EgoDungeonData& level = levels[next];
    const int day = User().Contents().GetServerCreatedDay();
    if (day < level.serverCreatedTimeLock) {
        UINoticeManager::ShowDefaultNotice(SERVER_TOO_YOUNG_TEXT);
        EndAutomaticRun(*this);
        return;
    }
    const int gap =
        std::clamp(level.recommendedServerCreatedTime - day, 0,
                   std::max(static_cast<int>(Player::Ego::CreatedTimeDebuffIdMap->size()) - 1, 0));
    *Player::Ego::CurentDebuffCache = Player::Ego::GetCreatedTimeDebuffCache(gap);
    *Player::Ego::CurentDungeonData = level;
    const std::vector<int64_t>& stages = *Player::Ego::SortedStageIdList;
    if (stages.empty()) {
        EndAutomaticRun(*this);
        return;
    }
    Stages().StartStage(stages[static_cast<size_t>(ClampIndex(next, stages.size()))],
                        NEXT_STAGE_FADE_SECONDS);
}

}  // namespace ember
