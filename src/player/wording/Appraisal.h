#pragma once

#include <vector>

#include "engine/base/Decimal.h"
#include "engine/base/OrderedMap.h"
#include "tables/types/BossDollType.h"
#include "tables/types/EquipmentOwnerType.h"
#include "tables/types/StatType.h"

namespace ember {
class PlayerState;
struct UserAbilityStatInfo;
}  // namespace ember

/// How the screens rank and rate equipment and abilities.
namespace ember::CommonGame {

/// Negative when the left item is the lesser one, or either is unknown; 0 for the same item.
int CompareEquipmentOrder(int64_t lhs, int64_t rhs);

/// The price of such a piece with the dearest option in each socket.
Decimal GetMaxItemSellPrice(PlayerState& state, int64_t itemId, int upgrade, int socketCount);

/// Whether every wanted stat has been rolled, and each line that has one is locked.
bool IsAlreadyCompleteFilterOption(const std::vector<UserAbilityStatInfo>& statInfoList,
                                   const OrderedMap<StatType, int>& abilityOptionMap);

/// `PLAYER` for what is no boss doll.
EquipmentOwnerType GetEquipmentOwnerTypeByBossDollType(BossDollType dollType);

}  // namespace ember::CommonGame
