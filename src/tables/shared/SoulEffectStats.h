#pragma once

#include <optional>

#include "tables/shared/SoulEffectType.h"
#include "tables/types/StatType.h"

namespace ember::vantel {

/// The stat that an effect raises: the one of the same name, matched by name and not by number. Absent for
/// the few effects without one.
std::optional<StatType> StatOfEffect(SoulEffectType effect);

/// The same, for a row that must name a stat; throws for an effect without one.
StatType RequiredStatOfEffect(SoulEffectType effect);

}  // namespace ember::vantel
