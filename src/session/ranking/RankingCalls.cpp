/*
 * Reads ranking boards from the cloud by turning a save data type into the board name that the
 * server is asked for. The name decides whether there is a board at all, and the row limits come
 * from the shared tables. Both network reads add the character's server, so the ranks are those of
 * that division. A type without a name is answered locally.
 */
#include "session/ranking/RankingCalls.h"

#include "sdk/cloud/ranking/RankingRequests.h"
#include "sdk/static_data/VantelStaticData.h"
#include "session/QXVantelManager.h"
#include "tables/shared/GameStatusRows.h"
#include "tables/shared/SharedStaticDataWrapper.h"

namespace ember {
namespace {

using enum ServerSaveDataType;

/// Less than this is no board worth reading whole.
constexpr int MIN_BOARD_ROWS = 2;

// Looked up on each call instead of being kept, so the limits follow the static data that is
// loaded at that moment.
const vantel::GameVariableData& Constants() {
    return *vantel::VantelStaticData::Get().Shared().gameVariableData;
}

}  // namespace

// These strings go to the server as they are, so they must match its board names exactly. The
// first raid board carries no number, while the others end in 2 to 6.
std::optional<std::string> RankingCalls::GetRankingTypeToString(ServerSaveDataType type) {
    switch (type) {
        case GET_RANKING_STAGE:
            return "Stage";
        case GET_RANKING_BOSS_RAID1:
            return "BestBossRaidScore";
        case GET_RANKING_BOSS_RAID2:
            return "BestBossRaidScore2";
        case GET_RANKING_BOSS_RAID3:
            return "BestBossRaidScore3";
        case GET_RANKING_BOSS_RAID4:
            return "BestBossRaidScore4";
        case GET_RANKING_BOSS_RAID5:
            return "BestBossRaidScore5";
        case GET_RANKING_BOSS_RAID6:
            return "BestBossRaidScore6";
        case GET_USE_ITEM_EVENT_RANKING_0:
            return "UseEventItemScore0";
        default:
            return std::nullopt;
    }
}

// The item event board has a name but no limit here, so it gets 0: its whole board is not fetched,
// while the character's place and an explicit range still are.
int RankingCalls::GetRankingLimitCount(ServerSaveDataType type) {
    switch (type) {
        case GET_RANKING_STAGE:
            return Constants().maxStageRankingCnt;
        case GET_RANKING_BOSS_RAID1:
        case GET_RANKING_BOSS_RAID2:
        case GET_RANKING_BOSS_RAID3:
        case GET_RANKING_BOSS_RAID4:
        case GET_RANKING_BOSS_RAID5:
        case GET_RANKING_BOSS_RAID6:
            return Constants().maxRaidRankingCnt;
        default:
            return 0;
    }
}

Task<int> RankingCalls::GetMyRanking(ServerSaveDataType type) {
    const std::optional<std::string> board = GetRankingTypeToString(type);
    if (!board) {
        co_return 0;
    }
    co_return co_await Cloud<vantel::RankingRequests>().GetMyRanking(*board, session.CharacterServer(),
                                                                     Token());
}

Task<RankingCalls::Ranks> RankingCalls::GetRanks(ServerSaveDataType type) {
    const int limit = GetRankingTypeToString(type) ? GetRankingLimitCount(type) : 0;
    if (limit < MIN_BOARD_ROWS) {
        co_return std::nullopt;
    }
    // The end row is included, hence the minus one: a limit of 100 asks for rows 0 to 99. A limit
    // of 1 has already been turned away above.
    co_return co_await GetRanks(type, 0, limit - 1);
}

Task<RankingCalls::Ranks> RankingCalls::GetRanks(ServerSaveDataType type, int start, int end) {
    const std::optional<std::string> board = GetRankingTypeToString(type);
    if (!board) {
        co_return std::nullopt;
    }
    co_return co_await Cloud<vantel::RankingRequests>().GetRanking(*board, session.CharacterServer(), start,
                                                                   end, Token());
}

}  // namespace ember
