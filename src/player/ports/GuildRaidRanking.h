#pragma once

#include <optional>
#include <vector>

#include "engine/async/Task.h"

// What the rankings need of the guild.

namespace ember {

namespace vantel {
struct GuildRaidRankingUnitDto;
}  // namespace vantel

/// The session's `AsyncGetGuildRaidRanking` for the player's guild, boss type 0. Throws without a guild.
Task<std::optional<std::vector<vantel::GuildRaidRankingUnitDto>>> RequestGuildRaidRanking(int start, int end);

}  // namespace ember
