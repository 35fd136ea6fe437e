#pragma once

#include "engine/base/Enum.h"

namespace ember {

/// When a black market offer gets its extra draw weight.
NAMED_ENUM(BlackMarketIncludeConditionType,
    HADES_ARMOR = 1);

}  // namespace ember
