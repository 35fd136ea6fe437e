#include "battle/GameManager.h"
#include "battle/flow/StageStarts.h"
#include "core/input/InputManager.h"
#include "core/texts/Localization.h"
#include "player/UserInfoManager.h"
#include "player/models/labyrinth/Labyrinth.h"
#include "player/rules/stages/StageStartRules.h"
#include "screens/profiles/UIEnemyCharacterInfoPopup.h"
#include "tables/GameVariables.h"

// The launcher of a labyrinth gate's fight. The server opens the fight first, since its answer names the
// gate's defender; a side that does not load then stops the launcher, and the server closes the unfinished
// fight once its time is up.

namespace ember {
namespace {

constexpr TextId GATE_CONTENTS_TEXT{22028};
// The gate changed hands or closed since the popup read it.
constexpr int GATE_CHANGED_CODE = 426;

Task<> WaitForStage() {
    return GameManager::Instance().Stages().ExecuteWhenStageReadyAsync(Localization::Dev(GATE_CONTENTS_TEXT),
                                                                       [] {});
}

/// The gate popup reopens on the gate fought, when the labyrinth knows it.
void RememberGate(int gateId) {
    if (std::shared_ptr<Player::LabyrinthGateCache>* gate =
            Player::Labyrinth::LabyrinthGateByGateIdMap->Find(gateId)) {
        Player::Labyrinth::CurrentGaterCache = *gate;
    }
}

}  // namespace

Task<> UIEnemyCharacterInfoPopup::OnClickDemonTownGateBattleAttack(int gateId, bool runOnChange) {
    co_await WaitForStage();
    const InputLock lock(true);
    const vantel::DemonTownGateBattleStatusDto answer =
        co_await Player::Labyrinth::AsyncDemonTownGateBattleStart(gateId);
    if (!answer.IsSuccess()) {
        if (answer.successCode == GATE_CHANGED_CODE && runOnChange) {
            Player::Labyrinth::OnChangeLabyrinth();
        }
        co_return;
    }
    if (!co_await LoadEnemyDataFromVantel(answer.defenderCharacterId, false, GATE_ENEMY_CONTENT_ID, false) ||
        !co_await LoadUserDataFromVantel(GATE_OWN_CONTENT_ID)) {
        co_return;
    }
    co_await StartDemonTownGateBattle();
    RememberGate(gateId);
}

Task<> UIEnemyCharacterInfoPopup::StartDemonTownGateBattle() {
    const InputLock lock(true);
    GameManager::Instance().EndPanelOn = true;
    co_await WaitForStage();
    UserInfoManager::Instance().StageStarts().StartPVP(GameVariables::DemonTwonGateBattleStageId, false);
}

}  // namespace ember
