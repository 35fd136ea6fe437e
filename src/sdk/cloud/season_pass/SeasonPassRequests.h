#pragma once

#include <optional>

#include "sdk/cloud/CloudRequests.h"
#include "sdk/cloud/season_pass/SeasonPassRecords.h"

namespace ember::vantel {

/// Season passes: the player's passes, a purchase and the daily reward, each answered with the whole state.
/// A read whose transfer fails gives nothing and raises no event.
class SeasonPassRequests : public CloudRequests {
public:
    using CloudRequests::CloudRequests;

    Task<std::optional<ResponseGetMySeasonPass>> RequestGetMySeasonPass(CancellationToken token) const;
    Task<ResponseGetMySeasonPass> RequestPurchaseSeasonPass(int seasonPassId, CancellationToken token) const;
    Task<ResponseGetMySeasonPass> RequestReceiveSeasonPassDailyReward(CancellationToken token) const;
};

}  // namespace ember::vantel
