#include "sdk/cloud/ranking/RankingRequests.h"

#include <algorithm>
#include <limits>

namespace ember::vantel {
namespace {

/// A refused board is no empty board, nor a refused place the first: the server says so in the envelope.
Task<std::vector<RankData>> RowsOf(Task<ResponseGetRanking> response) {
    co_return (co_await std::move(response)).list;
}

/// The server counts from 0. Its last place that an int holds stays the last rather than wrapping round.
Task<int> PlaceOf(Task<ResponseGetMyRanking> response) {
    const int64_t place = int64_t{(co_await std::move(response)).ranking} + 1;
    co_return static_cast<int>(std::min<int64_t>(place, std::numeric_limits<int>::max()));
}

}  // namespace

Task<std::vector<RankData>> RankingRequests::RequestGetRanking(const std::string& boardName,
                                                               int languageDivision, int startIndex,
                                                               int endIndex, CancellationToken token) const {
    return RowsOf(GetDeserialize(token, {"{0}/ranking/board/{2}/{3}?start={4}&stop={5}", boardName,
                                         languageDivision, startIndex, endIndex})
                      .CheckingEnvelope<ResponseGetRanking>());
}

Task<int> RankingRequests::RequestGetMyRanking(const std::string& boardName, int languageDivision,
                                               CancellationToken token) const {
    return PlaceOf(
        GetDeserialize(token, {"{0}/character/{1}/{2}/ranking/board/{3}", languageDivision, boardName})
            .CheckingEnvelope<ResponseGetMyRanking>());
}

}  // namespace ember::vantel
