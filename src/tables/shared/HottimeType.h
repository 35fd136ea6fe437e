#pragma once

#include "engine/base/Enum.h"

namespace ember::vantel {

/// What a hot time is granted for.
NAMED_ENUM(HottimeType,
    Undefined = -1,
    StageRank = 0,
    Event = 1,
);

}  // namespace ember::vantel
