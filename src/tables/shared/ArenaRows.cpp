/*
 * Ties the rows of the arena and the server arena to their JSON names, one Describe for each
 * layout. Rows refer to each other and to rewards by number, such as a bot row's tierId or the
 * mail bundle ids. Structs that add no members, such as the season ranking reward, inherit the
 * Describe of their base, so a change there reaches both tables.
 */
#include "tables/shared/ArenaRows.h"

#include "engine/json/Fields.h"

namespace ember::vantel {

void ArenaConstData::Describe(Fields& f) {
    ContentGate::Describe(f);
    f("arenaResultTimeLimit", arenaResultTimeLimit);
    f("challengeRewardMailBundleId", challengeRewardMailBundleId);
    // Entry i is the start of entry i in timeScales, so the two lists have to keep the same length
    // and order although they are described apart.
    f("checkedSeconds", checkedSeconds);
    f("dailyFreeTryCount", dailyFreeTryCount);
    f("dailyRedGemTryCosts", dailyRedGemTryCosts);
    f("lastGroupRedistributionCriteria", lastGroupRedistributionCriteria);
    f("scoreRule", scoreRule);
    f("seasonDurationDay", seasonDurationDay);
    f("timeScales", timeScales);
}

void ArenaTierData::Describe(Fields& f) {
    f("id", id);
    f("demotionRatio", demotionRatio);
    f("lmk", lmk);
    f("mailBundleId", mailBundleId);
    f("maxGroupPeopleCount", maxGroupPeopleCount);
    f("memo", memo);
    f("promotionRatio", promotionRatio);
    f("resIndex", resIndex);
    f("tier", tier);
    f("tierChangeMemberCount", tierChangeMemberCount);
}

void ArenaScoreRuleData::Describe(Fields& f) {
    f("diffScore", diffScore);
    f("loseScore", loseScore);
    f("winScore", winScore);
}

void ArenaTierBotData::Describe(Fields& f) {
    f("id", id);
    f("benchBotIds", benchBotIds);
    f("essentialBotIds", essentialBotIds);
    f("memo", memo);
    f("tierId", tierId);
}

void ServerArenaConstData::Describe(Fields& f) {
    f("adTicketCountLimit", adTicketCountLimit);
    f("battleTimeOutSeconds", battleTimeOutSeconds);
    f("botIds", botIds);
    f("canReceiveDailyRewardDay", canReceiveDailyRewardDay);
    f("canReceiveSeasonRewardDay", canReceiveSeasonRewardDay);
    f("challengeRewardMailBundleId", challengeRewardMailBundleId);
    f("dailyFreeTryCountLimit", dailyFreeTryCountLimit);
    f("freeRefreshCountLimit", freeRefreshCountLimit);
    f("minLevel", minLevel);
    f("refreshCurrencyAmounts", refreshCurrencyAmounts);
    // Runs parallel to refreshCurrencyAmounts: the key at an index says which item the amount at
    // that index is paid in. The ticket price lists pair up the same way.
    f("refreshCurrencyKeys", refreshCurrencyKeys);
    f("ticketPriceAmounts", ticketPriceAmounts);
    f("ticketPriceKeys", ticketPriceKeys);
}

void ServerArenaChallengeRewardData::Describe(Fields& f) {
    f("rewardMailBundleId", rewardMailBundleId);
}

void ServerArenaDailyRankingRewardData::Describe(Fields& f) {
    f("id", id);
    f("mailBundleId", mailBundleId);
    // Since -1 stands for an open end, test for it before comparing: rank 500 in a range from 101
    // to -1 belongs to it, yet a plain rank <= maxRank fails.
    f("maxRank", maxRank);
    f("minRank", minRank);
}

}  // namespace ember::vantel
