#pragma once

#include "engine/base/Enum.h"

namespace ember {

/// What made the climb of the ordeal dungeon start again.
NAMED_ENUM(OrdealDungeonResetType,
    Monthly = 0,
    Item = 1,
    Cheat = 2,
);

}  // namespace ember
