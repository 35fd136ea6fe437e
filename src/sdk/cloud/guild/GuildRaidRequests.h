#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "sdk/cloud/CloudRequests.h"
#include "sdk/cloud/guild/GuildRaidRecords.h"

namespace ember::vantel {

/// The guild's raid, its reward boxes and its ranking of members, the donations, the guild shop and the
/// guilds' experience ranking. A refused action comes back as its envelope, for the caller to test.
class GuildRaidRequests : public CloudRequests {
public:
    using CloudRequests::CloudRequests;

    /// Makes the donation that `donationId` names in the guild.
    Task<ResponseDonationDto> RequestDonation(int guildId, int donationId, CancellationToken token) const;
    Task<ResponseDonationDto> Donation(int guildId, int donationId, CancellationToken token) const {
        return RequestDonation(guildId, donationId, token);
    }

    /// Makes the next step of the donations paid with `costId`, or with `isBatch` 1 all that are left.
    Task<ResponseDonationDto> RequestDonation(int costType, int costId, int isBatch,
                                              CancellationToken token) const;
    Task<ResponseDonationDto> Donation(int costType, int costId, int isBatch, CancellationToken token) const {
        return RequestDonation(costType, costId, isBatch, token);
    }

    Task<ResponseBase> RequestGuildShopPurchase(int guildId, int64_t productId, int count,
                                                CancellationToken token) const;
    Task<ResponseBase> GuildShopPurchase(int guildId, int64_t productId, int count,
                                         CancellationToken token) const {
        return RequestGuildShopPurchase(guildId, productId, count, token);
    }

    /// `bossLevel` counts from 0; `damagePercent` is the share of that level's hit points taken, and `score`
    /// the fight's damage. Both travel as fixed-point texts.
    Task<ResponsePlayRaidDto> RequestPlayRaid(int guildId, int bossLevel, double damagePercent, int bossType,
                                              double score, CancellationToken token) const;
    Task<ResponsePlayRaidDto> PlayRaid(int guildId, int bossLevel, double damagePercent, int bossType,
                                       double score, CancellationToken token) const {
        return RequestPlayRaid(guildId, bossLevel, damagePercent, bossType, score, token);
    }

    /// Places `start` to `stop`, from 0; absent when the answer lists none. Throws when nothing came back.
    Task<std::optional<std::vector<GuildRaidRankingUnitDto>>> RequestGetGuildRaidRanking(
        int guildId, int start, int stop, int bossType, CancellationToken token) const;
    Task<std::optional<std::vector<GuildRaidRankingUnitDto>>> GetGuildRaidRanking(
        int guildId, int start, int stop, int bossType, CancellationToken token) const {
        return RequestGetGuildRaidRanking(guildId, start, stop, bossType, token);
    }

    Task<ResponseGuildRaidReward> RequestGetRaidReward(int guildId, CancellationToken token) const;
    Task<ResponseGuildRaidReward> GetRaidReward(int guildId, CancellationToken token) const {
        return RequestGetRaidReward(guildId, token);
    }

    /// Opens every box of the kind `rewardId` (a `GuildRaidBoxType`).
    Task<ResponseGuildRaidRewardReceive> RequestRaidRewardReceive(int guildId, int rewardId,
                                                                  CancellationToken token) const;
    Task<ResponseGuildRaidRewardReceive> RaidRewardReceive(int guildId, int raidRewardId,
                                                           CancellationToken token) const {
        return RequestRaidRewardReceive(guildId, raidRewardId, token);
    }

    Task<ResponseGuildExpRankingDto> RequestGetGuildList(int start, int stop, CancellationToken token) const;
    Task<ResponseGuildExpRankingDto> GetGuildExpRanking(int start, int stop, CancellationToken token) const {
        return RequestGetGuildList(start, stop, token);
    }

    /// A raid value as the server reads it: fixed-point with twelve decimals.
    static std::string RaidNumberText(double value);
};

}  // namespace ember::vantel
