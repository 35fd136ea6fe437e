#include "sdk/cloud/ranking/RankingRequests.h"

namespace ember::vantel {
namespace {

Task<int> PlaceOf(Task<ResponseGetMyRanking> response) {
    co_return (co_await std::move(response)).ranking + 1;
}

}  // namespace

Task<std::vector<RankData>> RankingRequests::RequestGetRanking(const std::string& boardName,
                                                               int languageDivision, int startIndex,
                                                               int endIndex, CancellationToken token) const {
    return FieldOf(&ResponseGetRanking::list,
                   GetDeserialize(token, {"{0}/ranking/board/{2}/{3}?start={4}&stop={5}", boardName,
                                          languageDivision, startIndex, endIndex}));
}

Task<int> RankingRequests::RequestGetMyRanking(const std::string& boardName, int languageDivision,
                                               CancellationToken token) const {
    return PlaceOf(
        GetDeserialize(token, {"{0}/character/{1}/{2}/ranking/board/{3}", languageDivision, boardName}));
}

}  // namespace ember::vantel
