#pragma once

#include "backend/framework/Context.h"
#include "sdk/cloud/arena/ArenaRecords.h"

/// The server arena's board and opponents, for what the routes share with the operator and the benchmarks.
namespace ember::backend::ServerArena {

/// Draws new opponents near the character's score, as a refresh does, and answers with them.
vantel::ResponseGetServerArenaRecommend Redraw(Context& context, int characterId);

}  // namespace ember::backend::ServerArena
