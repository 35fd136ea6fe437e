/*
 * Fails every ranking request with a runtime_error. The function has no co_return or co_await and
 * so is not a coroutine: the exception leaves the call itself, before any task exists to be
 * awaited.
 */
#include <stdexcept>

#include "player/ports/GuildRaidRanking.h"
#include "sdk/cloud/ranking/RankingRecords.h"

namespace ember {

Task<std::optional<std::vector<vantel::GuildRaidRankingUnitDto>>> RequestGuildRaidRanking(int, int) {
    throw std::runtime_error("The player has no guild.");
}

}  // namespace ember
