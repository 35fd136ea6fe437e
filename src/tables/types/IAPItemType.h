#pragma once

#include "engine/base/Enum.h"

namespace ember {

/// The products that are sold for real money.
NAMED_ENUM(IAPItemType,
    NONE = 0,
    REDGEM_1000 = 1000,
    REDGEM_5000 = 5000,
    REDGEM_10000 = 10000,
    REDGEM_30000 = 30000,
    REDGEM_50000 = 50000,
    REDGEM_100000 = 100000,
    ADREMOVE = 4900,
    TORCHBUFF = 25000,
    REDGEM_300000 = 300000);

}  // namespace ember
