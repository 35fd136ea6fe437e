#pragma once

#include "backend/framework/Context.h"
#include "tables/shared/BuffType.h"
#include "tables/shared/PassRows.h"

namespace ember::backend::SeasonPasses {

/// Whether the character holds a timed season pass that has not run out, as an opponent's view shows it.
bool HasActiveSeasonPass(Context& context, int characterId);

/// Whether the character holds the pass of that type: bought or granted, and for a timed one not run out.
bool Holds(Context& context, int characterId, vantel::SeasonPassType type);

/// The first value of the buff that the held pass of that type lists, as the game reads it; 0 without one.
float BuffValueOf(Context& context, int characterId, vantel::SeasonPassType type, vantel::BuffType buff);

}  // namespace ember::backend::SeasonPasses
