#pragma once

#include "engine/base/Enum.h"

namespace ember {

/// Why an action was refused, for actions that have no reasons of their own.
NAMED_ENUM(CommonErrorType,
    NONE = 0,
    UNKNOWN = 1,
    NOT_ENOUGH_COST = 2,
);

}  // namespace ember
