/*
 * Binds the members of the ranking records to their JSON field names through one `Describe` each,
 * and turns a guild raid score from text into a number. The quoted names are part of the exchange
 * with the server, so a member can be renamed freely but its quoted name cannot.
 */
#include "sdk/cloud/ranking/RankingRecords.h"

#include "engine/base/Parse.h"
#include "engine/json/Fields.h"

namespace ember::vantel {

double GuildRaidRankingUnitDto::Score() const {
    // Text that does not parse counts as 0 instead of failing: "12.5" gives 12.5, "abc" gives 0.
    return TryParseDouble(score).value_or(0);
}

void GuildRaidRankingUnitDto::Describe(Fields& f) {
    f("characterId", characterId);
    f("rank", rank);
    f("nickname", nickname);
    f("score", score);
}

void RankData::Describe(Fields& f) {
    f("characterId", characterId);
    f("nickname", nickname);
    f("bestBossRaidScore1", bestBossRaidScore1);
    f("bestBossRaidScore2", bestBossRaidScore2);
    f("bestBossRaidScore3", bestBossRaidScore3);
    f("bestBossRaidScore4", bestBossRaidScore4);
    f("bestBossRaidScore5", bestBossRaidScore5);
    f("bestBossRaidScore6", bestBossRaidScore6);
    f("stage", stage);
    f("value", value);
    f("serverId", serverId);
    f("appearanceType", appearanceType);
    f("score", score);
}

void ResponseGetRanking::Describe(Fields& f) {
    f("list", list);
}

void ResponseGetMyRanking::Describe(Fields& f) {
    f("ranking", ranking);
}

}  // namespace ember::vantel
