/*
 * Gives no end time for any pass type, and Init prepares nothing.
 */
#include "player/models/battle_pass/BattlePass.h"

namespace ember::Player::BattlePass {

std::optional<DateTime> GetBattlePassEndTime(vantel::BattlePassType) {
    return std::nullopt;
}

Task<> Init() {
    co_return;
}

}  // namespace ember::Player::BattlePass
