#pragma once

#include "engine/base/Enum.h"

namespace ember {

/// The four boss dolls, by rarity.
NAMED_ENUM(BossDollType,
    NONE = 0,
    UNCOMMON = 1,
    RARE = 2,
    HERO = 3,
    LEGENDARY = 4);

}  // namespace ember
