#include "battle/GameManager.h"
#include "battle/GameState.h"
#include "core/input/InputManager.h"
#include "session/QXVantelManager.h"
#include "session/covenant/CovenantCalls.h"
#include "ui/notices/UINoticeManager.h"

// The end of a covenant fight: the result goes to the server, and a won contract fight binds its target.

namespace ember {
namespace {

/// The fight was won on the screen, but the server kept it as a loss or refused the contract.
constexpr TextId WIN_NOT_COUNTED_TEXT{947147};

}  // namespace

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
    if (!isWin || covenant.CovenantTargetCharacterId < 0) {
        co_return;
    }
    bool isBound = false;
    if (answer.IsSuccess()) {
        const vantel::ResponseBase contract =
            co_await covenant.AsyncTryContract(covenant.CovenantTargetCharacterId, covenant.SelectPosition);
        isBound = contract.IsSuccess();
    }
    // The trophy is on the screen already: without this the player would take the empty slot for a fault.
    if (!isBound) {
        UINoticeManager::ShowDefaultNotice(WIN_NOT_COUNTED_TEXT);
    }
}

}  // namespace ember
