#pragma once

#include <cstdint>

#include "tables/types/EffectType.h"
#include "tables/types/StatType.h"

namespace ember {

namespace CommonGame {

/// How strong an effect is at a level. 0 for an effect that is not in the table.
double GetEffectValue(int64_t effectId, int level);

}  // namespace CommonGame

/// The stat that an effect changes. `NONE` for one that acts in another way, such as healing.
StatType GetStatTypeByEffectType(EffectType effectType);

}  // namespace ember
