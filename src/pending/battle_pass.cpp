#include "player/models/battle_pass/BattlePass.h"

namespace ember::Player::BattlePass {

std::optional<DateTime> GetBattlePassEndTime(vantel::BattlePassType) {
    return std::nullopt;
}

}  // namespace ember::Player::BattlePass
