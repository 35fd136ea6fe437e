#pragma once

#include <string>
#include <vector>

#include "sdk/web/ResponseRecords.h"
#include "tables/mail/MailBundleDto.h"

namespace ember {
class Fields;
}

// The player's season passes as the server holds them, and the daily rewards that wait.

namespace ember::vantel {

struct ServerDataSeasonPass {
    int seasonPassId = 0;
    bool isActive = false;
    std::string startTime;  // ISO 8601, universal time
    std::string endTime;
    bool canReceiveReward = false;  // this pass's daily reward waits
    bool isService = false;

    void Describe(Fields& f);
};

struct ResponseGetMySeasonPass : ResponseBase {
    std::vector<ServerDataSeasonPass> seasonPasses;
    bool canReceiveReward = false;
    bool canReceiveVipReward = false;
    /// What the daily reward paid.
    std::vector<MailBundleDto> rewardBundles;

    void Describe(Fields& f);
};

}  // namespace ember::vantel
