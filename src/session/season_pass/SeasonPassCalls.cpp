/*
 * Forwards the season pass read, purchase and daily reward to the cloud with the token; the
 * answers are not kept here, so the caller has to take the new state from the one it receives.
 */
#include "session/season_pass/SeasonPassCalls.h"

#include "sdk/cloud/season_pass/SeasonPassRequests.h"

namespace ember {

Task<std::optional<vantel::ResponseGetMySeasonPass>> SeasonPassCalls::AsyncGetMySeasonPass() {
    return Cloud<vantel::SeasonPassRequests>().RequestGetMySeasonPass(Token());
}

Task<vantel::ResponseGetMySeasonPass> SeasonPassCalls::AsyncPurchaseSeasonPass(int seasonPassId) {
    return Cloud<vantel::SeasonPassRequests>().RequestPurchaseSeasonPass(seasonPassId, Token());
}

Task<vantel::ResponseGetMySeasonPass> SeasonPassCalls::AsyncReceiveSeasonPassDailyReward() {
    return Cloud<vantel::SeasonPassRequests>().RequestReceiveSeasonPassDailyReward(Token());
}

}  // namespace ember
