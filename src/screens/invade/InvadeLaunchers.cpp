#include "battle/GameManager.h"
#include "battle/flow/StageStarts.h"
#include "core/input/InputManager.h"
#include "core/texts/Localization.h"
#include "player/UserInfoManager.h"
#include "player/models/invade/Invade.h"
#include "player/rules/stages/StageStartRules.h"
#include "screens/profiles/UIEnemyCharacterInfoPopup.h"
#include "tables/GameVariables.h"

// The launchers of the town's defence fights. The server opens the fight first, since its answer names the
// invader and the hit points it has left; a side that does not load then stops the launcher, and the server
// closes the unfinished fight once its time is up.

namespace ember {
namespace {

constexpr TextId INVADE_CONTENTS_TEXT{21634};

Task<> WaitForStage() {
    return GameManager::Instance().Stages().ExecuteWhenStageReadyAsync(
        Localization::Dev(INVADE_CONTENTS_TEXT), [] {});
}

}  // namespace

Task<> UIEnemyCharacterInfoPopup::OnClickDemonTwonInvadeDefenseBattle(std::string invadeUuid) {
    co_await WaitForStage();
    const InputLock lock(true);
    const vantel::DemonTownInvadeDefenseBattleStatusDto answer =
        co_await Player::Invade::AsyncDemonTownInvadeDefenseBattleStart(std::move(invadeUuid));
    if (!answer.IsSuccess()) {
        co_return;
    }
    if (!co_await LoadEnemyDataFromVantel(answer.invaderCharacterId, false, INVADE_ENEMY_CONTENT_ID, false) ||
        !co_await LoadUserDataFromVantel(INVADE_OWN_CONTENT_ID)) {
        co_return;
    }
    co_await StartBattleDemonTwonInvadeDefenseBattle(false);
}

Task<> UIEnemyCharacterInfoPopup::OnClickDemonTwonInvadeAutoDefenseBattle(std::string invadeUuid,
                                                                          int targetCharacterId) {
    co_await WaitForStage();
    const InputLock lock(true);
    const vantel::DemonTownInvadeDefenseBattleStatusDto answer =
        co_await Player::Invade::AsyncDemonTownInvadeAutoDefenseBattleStart(std::move(invadeUuid));
    if (!answer.IsSuccess()) {
        co_return;
    }
    if (!co_await LoadEnemyDataFromVantel(targetCharacterId, false, INVADE_ENEMY_CONTENT_ID, false) ||
        !co_await LoadUserDataFromVantel(INVADE_OWN_CONTENT_ID)) {
        co_return;
    }
    co_await StartBattleDemonTwonInvadeDefenseBattle(true);
}

Task<> UIEnemyCharacterInfoPopup::StartBattleDemonTwonInvadeDefenseBattle(bool isAutoDefencse) {
    co_await WaitForStage();
    GameManager& game = GameManager::Instance();
    game.DemonTownAutoDefenceMode = isAutoDefencse;
    game.EndPanelOn = true;
    UserInfoManager::Instance().StageStarts().StartPVP(GameVariables::DemonTwonInvadeDefenseBattleStageId,
                                                       false);
}

}  // namespace ember
