#pragma once

#include <functional>

#include "tables/shared/PassRows.h"

// Where other screens send the player to a season pass.

namespace ember::SeasonPassScreens {

/// Pushes the pass list and opens the pass of the type over it; `callback` runs after a purchase there.
/// Nothing opens for a type without a pass.
void OpenSeasonPass(vantel::SeasonPassType type, std::function<void()> callback);

}  // namespace ember::SeasonPassScreens
