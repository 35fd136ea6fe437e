#pragma once

#include <optional>

#include "engine/async/Task.h"
#include "engine/base/DateTime.h"

namespace ember::vantel {
enum class BattlePassType;
}

namespace ember::Player::BattlePass {

/// `EndTiime` of the battle pass entry of the type, in Korean time; nothing while the player has no entry.
std::optional<DateTime> GetBattlePassEndTime(vantel::BattlePassType type);
/// Fills the battle passes from the tables, the first time, and loads their server records.
Task<> Init();

}  // namespace ember::Player::BattlePass
