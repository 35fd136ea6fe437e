#pragma once

#include "backend/framework/Context.h"
#include "sdk/cloud/arena/ArenaRecords.h"

/// The arena's seasons and groups, for what the routes share with the operator and the benchmarks.
namespace ember::backend::Arena {

/// Applies for the next season; refuses a character that takes part or has applied.
void Apply(Context& context, int characterId);

/// Settles a season whose days are over and starts the next, as the first call after them does.
void TurnSeasons(Context& context);

/// Places `start` to `stop` of the character's group; a `stop` below 0 reads to the end.
vantel::ResponseGetArenaRank GroupRanking(Context& context, int characterId, int start, int stop);

}  // namespace ember::backend::Arena
