#pragma once

#include "engine/base/Enum.h"

namespace ember {

/// Whether an effect acts once or lasts.
NAMED_ENUM(EffectTriggerType,
    INSTANT = 1,
    CONTINUOUS = 2);

}  // namespace ember
