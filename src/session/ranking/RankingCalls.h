#pragma once

#include <optional>
#include <string>
#include <vector>

#include "sdk/cloud/ranking/RankingRecords.h"
#include "session/SessionCalls.h"
#include "session/save/ServerSaveDataType.h"

namespace ember {

/// The ranking boards of the character's language division.
class RankingCalls : public SessionCalls {
public:
    using Ranks = std::optional<std::vector<vantel::RankData>>;

    using SessionCalls::SessionCalls;

    /// The board's name, or absent for a type without a board.
    static std::optional<std::string> GetRankingTypeToString(ServerSaveDataType type);

    /// How many rows the whole board shows; 0 for a type without a limit.
    static int GetRankingLimitCount(ServerSaveDataType type);

    /// The character's place, counted from 1; 0 without asking for a type without a board.
    Task<int> GetMyRanking(ServerSaveDataType type);

    /// The whole board, or absent without asking when it has no name or fewer than two rows.
    Task<Ranks> GetRanks(ServerSaveDataType type);

    /// Rows from `start` to `end`, both counted from 0 and included.
    Task<Ranks> GetRanks(ServerSaveDataType type, int start, int end);
};

}  // namespace ember
