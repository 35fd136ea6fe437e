#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "sdk/cloud/guild/GuildRecords.h"
#include "sdk/cloud/ranking/RankingRecords.h"
#include "sdk/web/ResponseRecords.h"

namespace ember {
class Fields;
}

// The guild's raid, donations, shop and the guilds' experience ranking, as the server answers them. Times are
// ISO texts in UTC.

namespace ember::vantel {

/// One reward of a raid play or of an opened box: `currencyValue` of item `currencyKey`.
struct GuildRaidRewardUnitDto {
    int64_t currencyKey = 0;
    int currencyValue = 0;

    void Describe(Fields& f);
};

/// A raid play's rewards, the tries left and the guild's reward-box counters after it.
struct ResponsePlayRaidDto : ResponseBase {
    std::vector<GuildRaidRewardUnitDto> challengeRewards;
    std::vector<int> raidClearRewards;
    int remainRaidTryCount = 0;
    /// Empty or absent when the server names no reset.
    std::optional<std::string> nextRaidCountResetTime;
    std::vector<GuildCurrentRewardBoxDto> currentRewardStatus;

    void Describe(Fields& f);
};

/// What a donation paid out: `rewardValues[i]` of item `rewardIds[i]`, and the steps after it.
struct ResponseDonationDto : ResponseBase {
    std::vector<int64_t> rewardIds;
    std::vector<int> rewardValues;
    std::vector<DonationStatusDto> currentDonationStatus;

    void Describe(Fields& f);
};

/// A slice of the raid ranking of a guild's members, in ranking order.
struct ResponseGuildRaidRankingDto : ResponseBase {
    /// Absent when the server sent no list.
    std::optional<std::vector<GuildRaidRankingUnitDto>> rankList;

    void Describe(Fields& f);
};

/// The boxes of one kind (`rewardId`, a `GuildRaidBoxType`) that the player may open, or has opened.
struct GuildRaidRewardBoxUnitDto {
    int id = 0;
    int guildId = 0;
    int bossType = 0;
    int bossLevel = 0;
    int rewardId = 0;
    int count = 0;
    std::vector<GuildRaidRewardUnitDto> rewardCurrencies;

    void Describe(Fields& f);
};

/// The raid reward boxes that the player can open.
struct ResponseGuildRaidReward : ResponseBase {
    std::vector<GuildRaidRewardBoxUnitDto> receivableRaidRewards;

    void Describe(Fields& f);
};

/// The boxes that an opening opened, with their contents.
struct ResponseGuildRaidRewardReceive : ResponseBase {
    std::vector<GuildRaidRewardBoxUnitDto> receivedRewards;

    void Describe(Fields& f);
};

/// One guild's row of the experience ranking.
struct GuildExpRankingUnitDto {
    int guildId = 0;
    int rank = 0;
    std::string guildName;
    int score = 0;  // the guild's experience
    int maxMemberCount = 0;
    int currentMemberCount = 0;
    std::vector<GuildMarkUnitDto> guildMarks;

    void Describe(Fields& f);
};

/// A slice of the guilds' experience ranking, in ranking order.
struct ResponseGuildExpRankingDto : ResponseBase {
    std::vector<GuildExpRankingUnitDto> rankList;

    void Describe(Fields& f);
};

}  // namespace ember::vantel
