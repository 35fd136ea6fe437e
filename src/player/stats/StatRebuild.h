#pragma once

#include "player/stats/StatSource.h"

namespace ember {

class PlayerState;

/// Rebuilds every stat source that follows from the saved records, as is needed after a load. It leaves alone
/// the effects, the sources that the server holds, and the stored battle power.
void RebuildStatSources(PlayerState& state);

/// Rebuilds every source that is worked out from `changed`, as its rule calls once it has rebuilt that: so no
/// source lags behind what it reads, whichever action changed that.
void RebuildReadersOf(PlayerState& state, StatSource changed);

}  // namespace ember
