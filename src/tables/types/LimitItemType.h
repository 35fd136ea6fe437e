#pragma once

#include "engine/base/Enum.h"

namespace ember {

/// The period after which a purchase limit starts again.
NAMED_ENUM(LimitItemType,
    NONE = 0,
    DAY = 1,
    WEEK = 2,
    MONTH = 3,
    ACCOUNT = 4);

}  // namespace ember
