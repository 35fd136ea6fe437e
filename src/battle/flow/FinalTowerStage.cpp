#include <algorithm>
#include <memory>

#include "battle/GameManager.h"
#include "battle/flow/StageEnding.h"
#include "battle/flow/StageStarts.h"
#include "battle/ports/BattleHud.h"
#include "battle/ports/FinalTowerResult.h"
#include "core/input/InputManager.h"
#include "player/UserInfoManager.h"
#include "player/models/final_tower/FinalTower.h"
#include "player/rules/final_tower/FinalTowerRules.h"
#include "player/save/SaveLoadManager.h"
#include "ui/notices/UINoticeManager.h"
#include "ui/panels/UIPanelStackManager.h"

// The final tower's floors: one ordinary stage of the tower's theme each, against the clock. A cleared floor
// pays its own entry cost and then its reward; in the auto climb the next floor follows while tickets last.

namespace ember {
namespace {

constexpr TextId ENTRY_COST_LACK_TEXT{10183};
constexpr float NEXT_FLOOR_FADE_IN = 1;

FinalTowerRules& Tower() {
    return UserInfoManager::Instance().Rule<FinalTowerRules>();
}

/// The scene may have ended while the result was on show.
void AfterResult() {
    if (GameManager* game = GameManager::Find()) {
        game->AfterFinalTowerResult();
    }
}

}  // namespace

Routine GameManager::StartFinalTowerStageRoutine(int64_t stageId, float fadeInTime) {
    return Stages().StartNormalStageRoutine(stageId, fadeInTime);
}

void GameManager::ShowFinalTowerResultPopup() {
    const int floorIndex = *Player::FinalTower::CurentDungeonId;
    const std::optional<std::vector<DropItemData>> rewards = Tower().PayAndRewardClear(floorIndex);
    if (!rewards) {
        // The ticket went between the start and the clear: no floor is counted or paid.
        UINoticeManager::ShowDefaultNotice(ENTRY_COST_LACK_TEXT);
        SetAutoStageBossMode(false);
        LeaveFinalTower();
        return;
    }
    const int best = std::max(Player::FinalTower::GetMaxClearDungeonId(), floorIndex + 1);
    Player::FinalTower::SetMaxClearDungeonId(best);
    // The result shows whether the upload succeeded or not; what it missed goes with the next one. Until
    // then the cleared floor holds the input, as the other contents' clears do while their answer is awaited.
    auto lock = std::make_shared<InputLock>(/*showLoading=*/true);
    SaveLoadManager::SaveAll([lock, rewards = *rewards, floorIndex](bool) mutable {
        lock.reset();
        FinalTowerResult::ShowResultGrid(rewards, floorIndex, AfterResult);
        Player::FinalTower::OnDungeonChange->Emit();
    });
}

void GameManager::AfterFinalTowerResult() {
    if (AutoStageBossMode()) {
        GoToNextFinalTowerStage();
    } else {
        BattleHud::HideDungeonView();
        Ending().GoToNormalStage();
    }
    if (!AutoStageBossMode()) {
        BattleHud::PushSoulTowerDungeonPanel();
        EndPanelOn = false;
    }
}

void GameManager::GoToNextFinalTowerStage() {
    FinalTowerRules& tower = Tower();
    const int floors = tower.FloorCount();
    const int current = *Player::FinalTower::CurentDungeonId;
    if (floors > 0 && Player::FinalTower::GetMaxClearDungeonId() < floors) {
        const int next = std::clamp(current + 1, 0, floors - 1);
        // The floor about to be entered is the one whose cost counts.
        if (tower.CanPayFloor(next)) {
            UIPanelStackManager::Instance().PopPanelAll();
            Player::FinalTower::CurentDungeonId = next;
            Stages().StartStage(tower.FloorStageId(next), NEXT_FLOOR_FADE_IN);
            return;
        }
    }
    // Out of floors or of tickets, the climb is over.
    SetAutoStageBossMode(false);
    LeaveFinalTower();
}

void GameManager::LeaveFinalTower() {
    BattleHud::HideDungeonView();
    Ending().GoToNormalStage();
}

}  // namespace ember
