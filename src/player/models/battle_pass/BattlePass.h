#pragma once

#include <optional>

#include "engine/base/DateTime.h"

namespace ember::vantel {
enum class BattlePassType;
}

namespace ember::Player::BattlePass {

/// `EndTiime` of the battle pass entry of the type, in Korean time; nothing while the player has no entry.
std::optional<DateTime> GetBattlePassEndTime(vantel::BattlePassType type);

}  // namespace ember::Player::BattlePass
