#pragma once

#include "engine/base/Enum.h"

namespace ember::vantel {

/// How often a purchase or production limit starts afresh.
NAMED_ENUM(ResetType,
    Undefined = -1,
    None = 0,
    Daily = 1,
    Weekly = 2,
    Montly = 3,
    Account = 4,
    Server = 5,
);

}  // namespace ember::vantel
