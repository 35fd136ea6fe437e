#pragma once

#include "engine/base/Enum.h"

namespace ember {

/// The stats that monster meat raises. A value is also the id of its upgrade row.
NAMED_ENUM(StatUpgradeType,
    ATK_SPEED = 1,
    MOVE_SPEED = 2,
    MAX_POWER = 3,
    MOD_POWER = 4,
    ADD_ACC = 5,
    ADD_EVA = 6);

}  // namespace ember
