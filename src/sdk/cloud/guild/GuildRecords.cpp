/*
 * Maps the guild, its members, its emblem and the player's counters to JSON keys. Guild and member
 * records wrap the shared group keys in their own, while the search and join lists skip the
 * envelope.
 */
#include "sdk/cloud/guild/GuildRecords.h"

#include "engine/json/Fields.h"

namespace ember::vantel {

// Serves shock troops as well, since `ShockTroopMarkUnitDto` is an alias of this type; a renamed
// key changes both.
void GuildMarkUnitDto::Describe(Fields& f) {
    f("markId", markId);
    f("colorId", colorId);
}

void GuildMemberUnitDto::Describe(Fields& f) {
    f("id", id);
    f("guildId", guildId);
    // Adds the keys from `characterId` to `characterNickname`; `id` and `stage` aren't among them,
    // hence the lines around it.
    DescribeProfile(f);
    f("stage", stage);
}

void GuildUnitDto::Describe(Fields& f) {
    f("id", id);
    f("guildUuid", guildUuid);
    DescribeSettings(f);
    f("guildMembers", guildMembers);
    f("guildMarks", guildMarks);
}

void GuildPurchasedProductsUnitDto::Describe(Fields& f) {
    f("productId", productId);
    f("purchaseCount", purchaseCount);
}

void GuildCurrentRewardBoxDto::Describe(Fields& f) {
    f("rewardId", rewardId);
    f("totalCount", totalCount);
    f("maxCount", maxCount);
}

void DonationStatusDto::Describe(Fields& f) {
    f("id", id);
    // `costType` and `costId` are the pair that the donation request by cost takes.
    f("costType", costType);
    f("costId", costId);
    f("costValue", costValue);
    f("needConfirmPopUp", needConfirmPopUp);
    f("rewardIds", rewardIds);
    f("rewardValues", rewardValues);
    f("rewardUpgrades", rewardUpgrades);
    f("hasDonated", hasDonated);
}

void ResponseMyGuildDto::Describe(Fields& f) {
    ResponseBase::Describe(f);
    f("info", info);
    f("maxDonationId", maxDonationId);
    f("remainRaidTryCount", remainRaidTryCount);
    f("nextRaidCountResetTime", nextRaidCountResetTime);
    f("purchasedProducts", purchasedProducts);
    f("currentRewardStatus", currentRewardStatus);
    f("currentDonationStatus", currentDonationStatus);
}

void ResponseGuildSearchListDto::Describe(Fields& f) {
    // No `ResponseBase` call: the struct has no such base, so a refusal shows only as an absent
    // list.
    f("guilds", guilds);
}

void ResponseGuildJoinListDto::Describe(Fields& f) {
    f("requests", requests);
}

}  // namespace ember::vantel
