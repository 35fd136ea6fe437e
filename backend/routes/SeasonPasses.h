#pragma once

#include "backend/framework/Context.h"

namespace ember::backend::SeasonPasses {

/// Whether the character holds a timed season pass that has not run out, as an opponent's view shows it.
bool HasActiveSeasonPass(Context& context, int characterId);

}  // namespace ember::backend::SeasonPasses
