/*
 * Maps the raid, donation and ranking answers to their records, key by key. The answers that carry
 * an envelope describe `ResponseBase` first and then their own keys; the nested rows have no
 * envelope and list only their own.
 */
#include "sdk/cloud/guild/GuildRaidRecords.h"

#include "engine/json/Fields.h"

namespace ember::vantel {

void GuildRaidRewardUnitDto::Describe(Fields& f) {
    f("currencyKey", currencyKey);
    f("currencyValue", currencyValue);
}

void ResponsePlayRaidDto::Describe(Fields& f) {
    // `Describe` in this struct hides the base's, so the envelope's keys are covered only through
    // this qualified call.
    ResponseBase::Describe(f);
    f("challengeRewards", challengeRewards);
    f("raidClearRewards", raidClearRewards);
    f("remainRaidTryCount", remainRaidTryCount);
    f("nextRaidCountResetTime", nextRaidCountResetTime);
    // Same key and row type as in `ResponseMyGuildDto`, as is `currentDonationStatus` below.
    f("currentRewardStatus", currentRewardStatus);
}

void ResponseDonationDto::Describe(Fields& f) {
    ResponseBase::Describe(f);
    // Parallel to the next list: ids {7, 9} with values {50, 3} mean 50 of item 7 and 3 of item 9.
    f("rewardIds", rewardIds);
    f("rewardValues", rewardValues);
    f("currentDonationStatus", currentDonationStatus);
}

void ResponseGuildRaidRankingDto::Describe(Fields& f) {
    ResponseBase::Describe(f);
    f("rankList", rankList);
}

void GuildRaidRewardBoxUnitDto::Describe(Fields& f) {
    f("id", id);
    f("guildId", guildId);
    f("bossType", bossType);
    f("bossLevel", bossLevel);
    f("rewardId", rewardId);
    f("count", count);
    f("rewardCurrencies", rewardCurrencies);
}

void ResponseGuildRaidReward::Describe(Fields& f) {
    ResponseBase::Describe(f);
    f("receivableRaidRewards", receivableRaidRewards);
}

void ResponseGuildRaidRewardReceive::Describe(Fields& f) {
    ResponseBase::Describe(f);
    f("receivedRewards", receivedRewards);
}

void GuildExpRankingUnitDto::Describe(Fields& f) {
    f("guildId", guildId);
    f("rank", rank);
    f("guildName", guildName);
    f("score", score);
    f("maxMemberCount", maxMemberCount);
    f("currentMemberCount", currentMemberCount);
    f("guildMarks", guildMarks);
}

void ResponseGuildExpRankingDto::Describe(Fields& f) {
    ResponseBase::Describe(f);
    // A plain vector, unlike the optional list of the raid ranking, so a missing list can't be
    // told from an empty one.
    f("rankList", rankList);
}

}  // namespace ember::vantel
