#pragma once

#include "engine/base/Enum.h"

namespace ember {

/// The four battle fields.
NAMED_ENUM(BattleFieldType,
    Fire = 0,
    Water = 1,
    Wind = 2,
    Earth = 3);

}  // namespace ember
