#pragma once

#include "engine/base/Enum.h"

namespace ember {

/// Whose equipment a popup shows.
NAMED_ENUM(EquipmentOwnerType,
    NONE = 0,
    PLAYER = 1,
    BOSS_DOLL_1 = 2,
    BOSS_DOLL_2 = 3,
    BOSS_DOLL_3 = 4,
    BOSS_DOLL_4 = 5,
    SOLDIER = 6,
    SHOWCASE = 7);

}  // namespace ember
