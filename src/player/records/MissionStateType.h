#pragma once

#include "engine/base/Enum.h"

namespace ember {

/// A mission is done once its reward has been received.
NAMED_ENUM(MissionStateType,
    ACTIVE = 0,
    DONE = 1,
);

}  // namespace ember
