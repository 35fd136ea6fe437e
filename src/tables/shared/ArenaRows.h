#pragma once

#include <string>
#include <vector>

#include "engine/base/TextId.h"
#include "tables/shared/ContentGate.h"

namespace ember {
class Fields;
}

namespace ember::vantel {

/// The arena's daily tries, challenge reward and battle speeds.
struct ArenaConstData : ContentGate {
    float arenaResultTimeLimit = 0;
    int challengeRewardMailBundleId = 0;
    std::vector<float> checkedSeconds;  // seconds into the fight at which each of `timeScales` begins
    int dailyFreeTryCount = 0;
    std::vector<int> dailyRedGemTryCosts;  // one price for each paid challenge of the day
    float lastGroupRedistributionCriteria = 0;
    int scoreRule = 0;
    int seasonDurationDay = 0;
    std::vector<float> timeScales;

    void Describe(Fields& f);
};

/// An arena tier, at the position of its number.
struct ArenaTierData {
    int id = 0;
    float demotionRatio = 0;
    TextId lmk;
    int mailBundleId = 0;
    int maxGroupPeopleCount = 0;
    std::string memo;
    float promotionRatio = 0;
    int resIndex = 0;
    int tier = 0;
    int tierChangeMemberCount = 0;

    void Describe(Fields& f);
};

/// The points that a win and a loss are worth at a difference in score.
struct ArenaScoreRuleData {
    int diffScore = 0;
    int loseScore = 0;
    int winScore = 0;

    void Describe(Fields& f);
};

/// Another name for `ArenaScoreRuleData`, held by no table.
struct ArenaScoreReulData : ArenaScoreRuleData {};

/// The bots that fill the groups of an arena tier.
struct ArenaTierBotData {
    int id = 0;
    std::vector<int> benchBotIds;
    std::vector<int> essentialBotIds;
    std::string memo;
    int tierId = 0;

    void Describe(Fields& f);
};

/// The server arena's limits, and its prices for tickets and new opponents.
struct ServerArenaConstData {
    int adTicketCountLimit = 0;
    int battleTimeOutSeconds = 0;
    std::vector<int> botIds;
    int canReceiveDailyRewardDay = 0;
    int canReceiveSeasonRewardDay = 0;
    int challengeRewardMailBundleId = 0;
    int dailyFreeTryCountLimit = 0;
    int freeRefreshCountLimit = 0;
    int minLevel = 0;
    std::vector<int> refreshCurrencyAmounts;  // by paid refreshes so far; the last price repeats
    std::vector<int> refreshCurrencyKeys;     // item id
    std::vector<int> ticketPriceAmounts;      // by tickets bought so far; the last price repeats
    std::vector<int> ticketPriceKeys;         // item id

    void Describe(Fields& f);
};

/// The reward for one server arena challenge.
struct ServerArenaChallengeRewardData {
    int rewardMailBundleId = 0;

    void Describe(Fields& f);
};

/// The server arena's daily reward for a range of ranks.
struct ServerArenaDailyRankingRewardData {
    int id = 0;
    int mailBundleId = 0;
    int maxRank = 0;  // last rank of the range; -1 means no upper end
    int minRank = 0;

    void Describe(Fields& f);
};

/// The server arena's season reward for a range of ranks.
struct ServerArenaSeasonRankingRewardData : ServerArenaDailyRankingRewardData {};

}  // namespace ember::vantel
