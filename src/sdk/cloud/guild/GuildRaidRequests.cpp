/*
 * Sends the guild's raid, donation and shop actions through `PostHmac` and its reads through
 * `GetDeserialize`. Nearly all methods hand back the helper's task as the declared record,
 * envelope included. The raid ranking is the exception: its task passes through `RankListOf`,
 * which keeps only the list.
 */
#include "sdk/cloud/guild/GuildRaidRequests.h"

#include <stdexcept>

#include "engine/base/Format.h"

namespace ember::vantel {
namespace {

constexpr const char* RAID_NUMBER_FORMAT = "{0:F12}";

// A coroutine that takes the task by value, so the task lives in the coroutine's own frame while
// it is suspended. It keeps two kinds of absence apart: no answer at all throws, while an answer
// without a list yields an empty optional.
Task<std::optional<std::vector<GuildRaidRankingUnitDto>>> RankListOf(
    Task<std::optional<ResponseGuildRaidRankingDto>> answer) {
    std::optional<ResponseGuildRaidRankingDto> ranking = co_await std::move(answer);
    if (!ranking) {
        throw std::runtime_error("The guild raid ranking came back empty.");
    }
    co_return std::move(ranking->rankList);
}

}  // namespace

std::string GuildRaidRequests::RaidNumberText(double value) {
    // 0.5 becomes "0.500000000000"; a value under half of the twelfth decimal becomes all zeros.
    return Format(RAID_NUMBER_FORMAT, value);
}

Task<ResponseDonationDto> GuildRaidRequests::RequestDonation(int guildId, int donationId,
                                                             CancellationToken token) const {
    return PostHmac(token, "{0}/guild/{1}/donate/", {{"guildId", guildId}, {"targetDonationId", donationId}});
}

// Chosen over the other overload by its third int. It sends no guild id, and `isBatch` travels as
// the int it is.
Task<ResponseDonationDto> GuildRaidRequests::RequestDonation(int costType, int costId, int isBatch,
                                                             CancellationToken token) const {
    return PostHmac(token, "{0}/guild/{1}/donate/v2",
                    {{"costType", costType}, {"costId", costId}, {"isBatch", isBatch}});
}

Task<ResponseBase> GuildRaidRequests::RequestGuildShopPurchase(int guildId, int64_t productId, int count,
                                                               CancellationToken token) const {
    return PostHmac(token, "{0}/guild/{1}/purchase/shop",
                    {{"guildId", guildId}, {"productId", productId}, {"count", count}});
}

Task<ResponsePlayRaidDto> GuildRaidRequests::RequestPlayRaid(int guildId, int bossLevel, double damagePercent,
                                                             int bossType, double score,
                                                             CancellationToken token) const {
    // Both doubles go through `RaidNumberText` and so travel as strings, while the ids and the
    // level stay numbers.
    return PostHmac(token, "{0}/guild/{1}/playRaid/",
                    {{"guildId", guildId},
                     {"bossLevel", bossLevel},
                     {"damagePercent", RaidNumberText(damagePercent)},
                     {"bossType", bossType},
                     {"score", RaidNumberText(score)}});
}

Task<std::optional<std::vector<GuildRaidRankingUnitDto>>> GuildRaidRequests::RequestGetGuildRaidRanking(
    int guildId, int start, int stop, int bossType, CancellationToken token) const {
    // The values follow the placeholders, not the parameters: guild 7, `start` 0, `stop` 9 and
    // boss 2 give `guildId=7&bossType=2&start=0&stop=9`.
    return RankListOf(
        GetDeserialize(token, {"{0}/guild/{1}/rank/raid?guildId={2}&bossType={3}&start={4}&stop={5}", guildId,
                               bossType, start, stop}));
}

Task<ResponseGuildRaidReward> GuildRaidRequests::RequestGetRaidReward(int guildId,
                                                                      CancellationToken token) const {
    return GetDeserialize(token, {"{0}/guild/{1}/raidReward?guildId={2}", guildId});
}

Task<ResponseGuildRaidRewardReceive> GuildRaidRequests::RequestRaidRewardReceive(
    int guildId, int rewardId, CancellationToken token) const {
    return PostHmac(token, "{0}/guild/{1}/raidReward/receive/",
                    {{"guildId", guildId}, {"rewardId", rewardId}});
}

Task<ResponseGuildExpRankingDto> GuildRaidRequests::RequestGetGuildList(int start, int stop,
                                                                        CancellationToken token) const {
    // The path has no guild id to fill, so `start` takes {2} here.
    return GetDeserialize(token, {"{0}/guild/{1}/rank/exp?start={2}&stop={3}", start, stop});
}

}  // namespace ember::vantel
