#include "battle/GameManager.h"
#include "battle/GameState.h"
#include "battle/actors/GamePlayerUser.h"
#include "battle/flow/StageEnding.h"
#include "core/input/InputManager.h"
#include "player/models/battle_field/BattleField.h"
#include "player/models/battle_field/BattleFieldFight.h"
#include "player/models/invade/Invade.h"
#include "player/models/labyrinth/Labyrinth.h"
#include "player/models/world_battle_field/WorldBattleField.h"
#include "ui/notices/UINoticeManager.h"

// The ends of the fights that the server started: the town's defences, the labyrinth gate's and the flags'.
// Both sides' remaining hit points go to the server, which ties them to the fight it started. Only a result
// the server took is shown; a refusal is told and leads back to the farming stage.

namespace ember {
namespace {

constexpr TextId FLAG_FINISH_REFUSED_TEXT{11375};

/// The two sides' hit points, as the server reads them.
struct HpRatios {
    std::string opponent;
    std::string player;
};

HpRatios RatiosOf(const GameManager& game) {
    const GamePlayerUser& enemy = *game.EnemyPlayer;
    const GamePlayerUser& user = *game.UserPlayer;
    // A beaten opponent counts as empty even when its last blow left it a sliver.
    const double opponentHp = game.CurPVPState() == PVPState::USER_WIN ? 0 : enemy.CurHp;
    return {.opponent = Player::Invade::HpRatioText(opponentHp, enemy.GetMaxHp()),
            .player = Player::Invade::HpRatioText(user.LastHp, user.GetMaxHp())};
}

void ShowResultIfTaken(GameManager& game, bool isTaken, ThemeContentsType type) {
    if (isTaken) {
        game.ShowPVPResultPopup(type);
        return;
    }
    game.EndPanelOn = false;
    ClearBattleFieldMarks();
    game.Ending().GoToNormalStage();
}

}  // namespace

Task<> GameManager::AsyncDemonTownInvadeDefenseBattleFinish() {
    const InputLock lock(true);
    const HpRatios ratios = RatiosOf(*this);
    const std::string invadeUuid = Player::Invade::DemonTownInvadeDefenseBattleStatus->invadeUuid;
    bool isTaken = false;
    if (DemonTownAutoDefenceMode) {
        // The player raided and the town defended itself: the player's side is the invader's.
        const vantel::DemonTownInvadeAutoDefenseBattleStatusDto answer =
            co_await Player::Invade::AsyncDemonTownInvadeAutoDefenseBattleFinish(invadeUuid, ratios.player,
                                                                                 ratios.opponent);
        isTaken = answer.IsSuccess();
    } else {
        const vantel::DemonTownInvadeDefenseBattleStatusDto answer =
            co_await Player::Invade::AsyncDemonTownInvadeDefenseBattleFinish(invadeUuid, ratios.opponent,
                                                                             ratios.player);
        isTaken = answer.IsSuccess();
    }
    ShowResultIfTaken(*this, isTaken, ThemeContentsType::DEMONTOWN_INVADE_BATTLE);
}

Task<> GameManager::AsyncDemonTownGateBattleFinish() {
    const InputLock lock(true);
    const HpRatios ratios = RatiosOf(*this);
    const vantel::DemonTownGateBattleStatusDto answer =
        co_await Player::Labyrinth::AsyncDemonTownGateBattleFinish(
            Player::Labyrinth::DemonTownGateBattleStatus->recordUuid, ratios.opponent, ratios.player);
    ShowResultIfTaken(*this, answer.IsSuccess(), ThemeContentsType::DEMONTOWN_LABYRINTH_BATTLE);
}

Task<> GameManager::AsyncFlagBattleFinish() {
    const InputLock lock(true);
    const HpRatios ratios = RatiosOf(*this);
    const vantel::ResponseBase answer =
        Player::WorldBattleField::IsWorldBattleFieldFlag.Get()
            ? co_await Player::WorldBattleField::AsyncWorldBattleFieldFlagBattleFinish(
                  Player::WorldBattleField::BattleFieldFlagBattleStatus->recordUuid, ratios.opponent,
                  ratios.player)
            : co_await Player::BattleField::AsyncBattleFieldFlagBattleFinish(
                  Player::BattleField::BattleFieldFlagBattleStatus->recordUuid, ratios.opponent,
                  ratios.player);
    // Unlike the town's and the gate's, the flags' models say nothing of a refusal.
    if (!answer.IsSuccess()) {
        UINoticeManager::ShowDefaultNotice(FLAG_FINISH_REFUSED_TEXT);
    }
    ShowResultIfTaken(*this, answer.IsSuccess(), ThemeContentsType::FlagBattle);
}

}  // namespace ember
