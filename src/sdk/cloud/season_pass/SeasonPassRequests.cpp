/*
 * Sends the season pass calls through the inherited request helpers, one route per method; the
 * read may come back empty, while both posts give a plain response.
 */
#include "sdk/cloud/season_pass/SeasonPassRequests.h"

namespace ember::vantel {

Task<std::optional<ResponseGetMySeasonPass>> SeasonPassRequests::RequestGetMySeasonPass(
    CancellationToken token) const {
    return GetDeserialize(token, "{0}/season-pass/{1}/");
}

Task<ResponseGetMySeasonPass> SeasonPassRequests::RequestPurchaseSeasonPass(int seasonPassId,
                                                                            CancellationToken token) const {
    return PostHmac(token, "{0}/season-pass/{1}/purchase", {{"seasonPassId", seasonPassId}});
}

Task<ResponseGetMySeasonPass> SeasonPassRequests::RequestReceiveSeasonPassDailyReward(
    CancellationToken token) const {
    // No pass id goes along, so the claim is not tied to one pass.
    return PostHmac(token, "{0}/season-pass/{1}/receive/daily-reward");
}

}  // namespace ember::vantel
