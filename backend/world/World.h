#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "backend/framework/Context.h"
#include "backend/world/Growth.h"

namespace ember::backend {

struct WorldOptions {
    /// The same seed gives the same characters, names and plans.
    uint64_t seed = 0;
    int size = 0;
};

/// A generated character as the world knows it.
struct WorldCharacter {
    int characterId = 0;
    int serverId = 0;
    GrowthPlan plan;
    GrowthProgress progress;
};

/// The other players: a population of generated characters on several servers, made once at the first start
/// and growing with the backend's clock. Each is a character of the world's own account (id 0), which nobody
/// can log in to, so every board and view takes them as it takes players.
namespace World {

/// What a backend starts with, unless told otherwise.
constexpr int SIZE = 10000;
/// The account of every generated character.
constexpr int ACCOUNT_ID = 0;
constexpr int SERVER_COUNT = 4;
/// The world's characters count up from here, and the players' from 1 below it.
constexpr int FIRST_CHARACTER_ID = 100'000'001;

/// At the first start, makes the population; later starts keep the one they find.
void Populate(Context& context, const WorldOptions& options);

/// Brings every generated character up to the clock, and onto the boards. Between two calls within a few
/// minutes it does nothing, so that the boards stay cheap to read.
void Grow(Context& context);

std::optional<WorldCharacter> Find(Context& context, int characterId);

/// The server of any character: a player's is the backend's own.
int ServerOf(Context& context, int characterId);

/// Generated characters whose power is nearest to the given one, the nearest first.
std::vector<int> OpponentsNear(Context& context, double power, int count);

/// One of the server's generated characters, drawn from `random`; none on a server without any.
std::optional<int> RandomCharacterOf(Context& context, RandomSource& random, int serverId);

/// The seed that the world was made with; 0 before it is.
uint64_t Seed(Context& context);

/// Now and then a generated character of the backend's server says a line on the server's channel, by the
/// chat's own send route, so that it is stamped, limited and routed as a player's line is. `Grow` calls it.
void Chatter(Context& context);

}  // namespace World

}  // namespace ember::backend
