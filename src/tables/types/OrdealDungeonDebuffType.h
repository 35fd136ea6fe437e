#pragma once

#include "engine/base/Enum.h"

namespace ember {

/// The handicap of a floor of the ordeal dungeon.
NAMED_ENUM(OrdealDungeonDebuffType,
    NONE = 0,
    DECREASE_DAMAGE = 1,
    DECREASE_CRITICAL_CHANCE = 2,
    INCREASE_RECEIVED_DAMAGE = 3,
    DECREASE_ATTACK_SPEED = 4);

}  // namespace ember
