/*
 * Passes ranking requests of the live game on to the session's calls, and gives the base class
 * answers that need no backend. MakeLive hands out the forwarding kind behind the base type, so
 * callers cannot tell which one they hold.
 */
#include "player/rules/rankings/RankingServices.h"

#include <stdexcept>

#include "player/ports/GuildRaidRanking.h"
#include "sdk/cloud/ranking/RankingRecords.h"
#include "session/QXVantelManager.h"
#include "session/ranking/RankingCalls.h"

namespace ember {
namespace {

class LiveRankingServices final : public RankingServices {
public:
    Task<Ranks> GetRanks(ServerSaveDataType type) override { return Calls().GetRanks(type); }

    Task<Ranks> GetRanks(ServerSaveDataType type, int start, int end) override {
        return Calls().GetRanks(type, start, end);
    }

    Task<GuildRanks> GetGuildRaidRanking(int start, int end) override {
        return RequestGuildRaidRanking(start, end);
    }

    // Uses Find rather than Instance, since there may be no session; the answer is then 0, as in
    // the base class.
    int64_t CharacterId() const override {
        const QXVantelManager* session = QXVantelManager::Find();
        return session ? session->CharacterId() : 0;
    }

private:
    static RankingCalls& Calls() { return QXVantelManager::Instance().Of<RankingCalls>(); }
};

}  // namespace

std::unique_ptr<RankingServices> RankingServices::MakeLive() {
    return std::make_unique<LiveRankingServices>();
}

Task<RankingServices::Ranks> RankingServices::GetRanks(ServerSaveDataType) {
    co_return std::nullopt;
}

Task<RankingServices::Ranks> RankingServices::GetRanks(ServerSaveDataType, int, int) {
    co_return std::nullopt;
}

// Without a co_return this is a plain function, so it throws at the call itself, before a task
// exists to await.
Task<RankingServices::GuildRanks> RankingServices::GetGuildRaidRanking(int, int) {
    throw std::runtime_error("The player has no guild.");
}

}  // namespace ember
