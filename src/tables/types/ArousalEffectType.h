#pragma once

#include "engine/base/Enum.h"

namespace ember {

/// Whether an awakening stat improves its skill or counts just by being owned.
NAMED_ENUM(ArousalEffectType,
    SKILL = 1,
    POSSESSION = 2);

}  // namespace ember
