#pragma once

#include "engine/base/Enum.h"

namespace ember {

/// What kind of item a siege produces.
NAMED_ENUM(SiegeRewardType,
    COST = 0,
    MATERIAL = 1,
    EQUIPMENT = 2);

}  // namespace ember
