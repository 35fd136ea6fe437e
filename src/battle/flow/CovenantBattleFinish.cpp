#include "battle/GameManager.h"
#include "battle/GameState.h"
#include "battle/ports/BattleHud.h"
#include "core/input/InputManager.h"
#include "session/QXVantelManager.h"
#include "session/covenant/CovenantCalls.h"
#include "ui/notices/UINoticeManager.h"

// The end of a covenant fight: the result goes to the server, the result popup shows what the server made of
// it, and a won contract fight binds its target.

namespace ember {
namespace {

/// The win counted, but the server would not bind the target into the chosen slot.
constexpr TextId CONTRACT_REFUSED_TEXT{947147};

}  // namespace

Task<> GameManager::AsyncCovenantBattleFinish() {
    const InputLock lock(true);
    CovenantCalls& covenant = QXVantelManager::Instance().Of<CovenantCalls>();
    const std::optional<vantel::CovenantBattleDto>& fight = covenant.CovenantBattleDto();
    const bool isClaimedWin = CurPVPState() == PVPState::USER_WIN;
    bool isCounted = false;
    if (fight) {
        const vantel::ResponseBase answer =
            co_await covenant.AsyncCovenantofBloodBattleFinish(fight->battleId, isClaimedWin);
        // A win that the server does not believe is taken as a loss, and the records say so.
        if (isClaimedWin && answer.IsSuccess()) {
            isCounted = co_await covenant.AsyncIsBattleCountedAsWin();
        }
    }
    if (isClaimedWin && !isCounted) {
        SetCurPVPState(PVPState::ENEMY_WIN);
    }
    BattleHud::ShowPvpResultPopup(true, ThemeContentsType::CovenantofBlood);
    // Breaking and help fights carry no target: they bind nobody.
    if (!isCounted || covenant.CovenantTargetCharacterId < 0) {
        co_return;
    }
    const vantel::ResponseBase contract =
        co_await covenant.AsyncTryContract(covenant.CovenantTargetCharacterId, covenant.SelectPosition);
    if (!contract.IsSuccess()) {
        UINoticeManager::ShowDefaultNotice(CONTRACT_REFUSED_TEXT);
    }
}

}  // namespace ember
