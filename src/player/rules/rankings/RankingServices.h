#pragma once

#include <optional>
#include <vector>

#include "engine/async/Task.h"
#include "player/services/PlayerServices.h"
#include "session/save/ServerSaveDataType.h"

namespace ember {

namespace vantel {
struct RankData;
struct GuildRaidRankingUnitDto;
}  // namespace vantel

/// The ranking boards of the backend. A snapshot and a test reach none: every board answers nothing.
class RankingServices : public FeatureServices {
public:
    using Ranks = std::optional<std::vector<vantel::RankData>>;
    using GuildRanks = std::optional<std::vector<vantel::GuildRaidRankingUnitDto>>;

    static std::unique_ptr<RankingServices> MakeLive();

    /// The top of the board.
    virtual Task<Ranks> GetRanks(ServerSaveDataType type);

    /// Places `start` to `end`, counted from 0, both included.
    virtual Task<Ranks> GetRanks(ServerSaveDataType type, int start, int end);

    /// Throws without a guild.
    virtual Task<GuildRanks> GetGuildRaidRanking(int start, int end);

    /// The signed-in character.
    virtual int64_t CharacterId() const { return 0; }
};

}  // namespace ember
