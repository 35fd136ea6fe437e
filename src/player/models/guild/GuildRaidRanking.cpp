/*
 * Fetches one stretch of the guild raid ranking for the guild of the current session. Without a
 * guild it throws instead of sending a request, so a caller should offer the ranking only to guild
 * members or catch the error.
 */
#include "player/ports/GuildRaidRanking.h"

#include <stdexcept>

#include "sdk/cloud/guild/GuildRaidRecords.h"
#include "session/QXVantelManager.h"
#include "session/guild/GuildCalls.h"

namespace ember {
namespace {

constexpr int BOSS_TYPE = 0;

}  // namespace

Task<std::optional<std::vector<vantel::GuildRaidRankingUnitDto>>> RequestGuildRaidRanking(int start,
                                                                                          int end) {
    QXVantelManager& session = QXVantelManager::Instance();
    if (!session.HasGuild()) {
        throw std::runtime_error("The player has no guild.");
    }
    co_return co_await session.Of<GuildCalls>().AsyncGetGuildRaidRanking(session.GuildId(), start, end,
                                                                         BOSS_TYPE);
}

}  // namespace ember
