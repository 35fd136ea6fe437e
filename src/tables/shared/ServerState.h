#pragma once

#include "engine/base/Enum.h"

namespace ember::vantel {

/// Whether the backend lets players in.
NAMED_ENUM(ServerState,
    Undefined = -1,
    Play = 0,
    Stop = 1,
    Maintenance = 2,
    ForceUpdate = 3,
    NoticeUpdate = 4,
);

}  // namespace ember::vantel
