#pragma once

#include <optional>

#include "sdk/cloud/season_pass/SeasonPassRecords.h"
#include "session/SessionCalls.h"

namespace ember {

/// The character's season passes on the server: the read, a purchase and the daily reward, each answered
/// with the whole state. The read gives nothing when its transfer fails.
class SeasonPassCalls : public SessionCalls {
public:
    using SessionCalls::SessionCalls;

    Task<std::optional<vantel::ResponseGetMySeasonPass>> AsyncGetMySeasonPass();
    Task<vantel::ResponseGetMySeasonPass> AsyncPurchaseSeasonPass(int seasonPassId);
    Task<vantel::ResponseGetMySeasonPass> AsyncReceiveSeasonPassDailyReward();
};

}  // namespace ember
