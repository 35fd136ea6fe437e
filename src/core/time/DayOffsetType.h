#pragma once

#include "engine/base/Enum.h"

namespace ember {

/// The calendar boundary at which something resets. A week begins on Sunday.
NAMED_ENUM(DayOffsetType,
    NONE,
    DAY,
    WEEK,
    MONTH,
);

}  // namespace ember
