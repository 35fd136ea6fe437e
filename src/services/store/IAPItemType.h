#pragma once

#include "engine/base/Enum.h"

namespace ember {

/// The products with a fixed place in the game, by their worth.
NAMED_ENUM(IAPItemType,
    NONE = 0,
    REDGEM_1000 = 1000,
    ADREMOVE = 4900,
    REDGEM_5000 = 5000,
    REDGEM_10000 = 10000,
    TORCHBUFF = 25000,
    REDGEM_30000 = 30000,
    REDGEM_50000 = 50000,
    REDGEM_100000 = 100000,
    REDGEM_300000 = 300000,
);

}  // namespace ember
