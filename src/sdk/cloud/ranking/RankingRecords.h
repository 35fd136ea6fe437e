#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace ember {
class Fields;
}

namespace ember::vantel {

/// One row of a ranking board. Each board reads the figure that it ranks.
struct RankData {
    int64_t characterId = 0;
    std::string nickname;
    double bestBossRaidScore1 = 0;
    double bestBossRaidScore2 = 0;
    double bestBossRaidScore3 = 0;
    double bestBossRaidScore4 = 0;
    double bestBossRaidScore5 = 0;
    double bestBossRaidScore6 = 0;
    int64_t stage = 0;
    int64_t value = 0;
    int serverId = 0;
    int appearanceType = 0;
    int score = 0;

    void Describe(Fields& f);
};

/// One row of the guild raid ranking of the player's guild.
struct GuildRaidRankingUnitDto {
    int characterId = 0;
    int rank = 0;
    std::string nickname;
    std::string score;  // A double, as text.

    double Score() const;
    void Describe(Fields& f);
};

struct ResponseGetRanking {
    std::vector<RankData> list;

    void Describe(Fields& f);
};

struct ResponseGetMyRanking {
    /// Counted from 0.
    int ranking = 0;

    void Describe(Fields& f);
};

}  // namespace ember::vantel
