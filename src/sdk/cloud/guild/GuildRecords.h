#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Enum.h"
#include "sdk/cloud/guild/GroupRecords.h"
#include "sdk/cloud/guild/GuildMarkUnitDto.h"
#include "sdk/web/ResponseRecords.h"

namespace ember {
class Fields;
}

// Guilds as the server keeps them: the player's own, search results and join requests, and the player's
// counters in the guild shop, the raid's reward boxes and the donations. Times are ISO texts in UTC.

namespace ember::vantel {

/// The kinds of the guild raid's reward boxes: the `rewardId` of a box and of its counter.
NAMED_ENUM(GuildRaidBoxType,
    NormalBox = 101,
    UncommonBox = 102,
);

/// How a guild takes new members.
NAMED_ENUM(GuildJoinType,
    Automatic = 0,
    Approval = 1,
);

/// A member of a guild, or one who asks to join it.
struct GuildMemberUnitDto : GroupMemberUnitDto {
    int guildId = 0;

    void Describe(Fields& f);
};

/// A guild: the player's own, or one that a search found.
struct GuildUnitDto : GroupUnitDto {
    /// Empty or absent in the player's own guild when the player has none.
    std::string guildUuid;
    std::vector<GuildMemberUnitDto> guildMembers;
    std::vector<GuildMarkUnitDto> guildMarks;

    void Describe(Fields& f);
};

/// How often the player has bought a product of the guild shop.
struct GuildPurchasedProductsUnitDto {
    int productId = 0;
    int purchaseCount = 0;

    void Describe(Fields& f);
};

/// Today's count of one kind of the guild raid's reward boxes.
struct GuildCurrentRewardBoxDto {
    /// A `GuildRaidBoxType`.
    int rewardId = 0;
    int totalCount = 0;
    int maxCount = 0;

    void Describe(Fields& f);
};

/// A step of the guild donation, and whether the player has made it.
struct DonationStatusDto {
    int id = 0;
    int costType = 0;
    /// The item that pays: 0 an advertisement, 101 blue gems, 102 red gems.
    int costId = 0;
    int costValue = 0;
    bool needConfirmPopUp = false;
    std::vector<int64_t> rewardIds;
    std::vector<int> rewardValues;
    std::vector<int> rewardUpgrades;
    bool hasDonated = false;

    void Describe(Fields& f);
};

/// The player's guild and the player's counters in it.
struct ResponseMyGuildDto : ResponseBase {
    std::optional<GuildUnitDto> info;
    int maxDonationId = 0;
    int remainRaidTryCount = 0;
    /// Empty or absent when the server names no reset.
    std::optional<std::string> nextRaidCountResetTime;
    std::vector<GuildPurchasedProductsUnitDto> purchasedProducts;
    std::vector<GuildCurrentRewardBoxDto> currentRewardStatus;
    std::vector<DonationStatusDto> currentDonationStatus;

    void Describe(Fields& f);
};

/// No envelope: only the list is read.
struct ResponseGuildSearchListDto {
    /// Absent when the server refused; the screen then keeps the guilds it showed.
    std::optional<std::vector<GuildUnitDto>> guilds;

    void Describe(Fields& f);
};

/// No envelope: only the list is read. Each entry's character is the applicant.
struct ResponseGuildJoinListDto {
    /// Absent when the server refused; the screen then keeps the requests it showed.
    std::optional<std::vector<GuildMemberUnitDto>> requests;

    void Describe(Fields& f);
};

}  // namespace ember::vantel
