#include "battle/GameManager.h"
#include "battle/GameState.h"
#include "core/input/InputManager.h"
#include "session/QXVantelManager.h"
#include "session/covenant/CovenantCalls.h"

// The end of a covenant fight: the result goes to the server, and a won contract fight binds its target.

namespace ember {

Task<> GameManager::AsyncCovenantBattleFinish() {
    const InputLock lock(true);
    CovenantCalls& covenant = QXVantelManager::Instance().Of<CovenantCalls>();
    const std::optional<vantel::CovenantBattleDto>& fight = covenant.CovenantBattleDto();
    if (!fight) {
        co_return;
    }
    const bool isWin = CurPVPState() == PVPState::USER_WIN;
    const vantel::ResponseBase answer =
        co_await covenant.AsyncCovenantofBloodBattleFinish(fight->battleId, isWin);
    // Breaking and help fights carry no target: they bind nobody.
    if (answer.IsSuccess() && isWin && covenant.CovenantTargetCharacterId >= 0) {
        co_await covenant.AsyncTryContract(covenant.CovenantTargetCharacterId, covenant.SelectPosition);
    }
}

}  // namespace ember
