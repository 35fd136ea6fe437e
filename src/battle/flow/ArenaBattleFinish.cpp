#include "battle/GameManager.h"
#include "battle/GameState.h"
#include "battle/ports/ArenaResult.h"
#include "core/input/InputManager.h"
#include "player/models/arena/Arena.h"
#include "session/QXVantelManager.h"

// The ends of the two arenas' fights: the result goes to the server, and its answer to the result popup.

namespace ember {
namespace {

int WinnerOf(const GameManager& game) {
    const int opponent = Player::Arena::TargetCharacterId.Get();
    return game.CurPVPState() == PVPState::USER_WIN ? QXVantelManager::Instance().CharacterId() : opponent;
}

}  // namespace

Task<> GameManager::AsyncArenaBattleFinish() {
    const InputLock lock(true);
    const vantel::ResponseArenaBattleEnd answer =
        co_await Player::Arena::AsyncArenaBattleEnd(Player::Arena::TargetCharacterId.Get(), WinnerOf(*this));
    ArenaResult::ShowArenaResultPopup(answer, false);
}

Task<> GameManager::AsyncServerArenaBattleFinish() {
    const InputLock lock(true);
    const vantel::ResponseArenaBattleEnd answer = co_await Player::Arena::AsyncServerArenaBattleFinish(
        Player::Arena::RecordUuid.Get(), WinnerOf(*this));
    ArenaResult::ShowArenaResultPopup(answer, true);
}

}  // namespace ember
