#pragma once

#include <string>
#include <vector>

#include "sdk/cloud/CloudRequests.h"
#include "sdk/cloud/ranking/RankingRecords.h"

namespace ember::vantel {

/// The ranking boards, of which each language division has its own. A failed read ends with an error.
class RankingRequests : public CloudRequests {
public:
    using CloudRequests::CloudRequests;

    /// Rows are counted from 0, and both ends are included.
    Task<std::vector<RankData>> RequestGetRanking(const std::string& boardName, int languageDivision,
                                                  int startIndex, int endIndex,
                                                  CancellationToken token) const;
    Task<std::vector<RankData>> GetRanking(const std::string& boardName, int languageDivision, int startIndex,
                                           int endIndex, CancellationToken token) const {
        return RequestGetRanking(boardName, languageDivision, startIndex, endIndex, token);
    }

    /// The character's own place, counted from 1.
    Task<int> RequestGetMyRanking(const std::string& boardName, int languageDivision,
                                  CancellationToken token) const;
    Task<int> GetMyRanking(const std::string& boardName, int languageDivision,
                           CancellationToken token) const {
        return RequestGetMyRanking(boardName, languageDivision, token);
    }
};

}  // namespace ember::vantel
