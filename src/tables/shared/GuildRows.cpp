/*
 * Pairs the rows for guild roles, levels, marks, donations and boss levels with their JSON keys.
 * Roles, levels and marks are split in two: a group part, which fits guilds and shock troops
 * alike, and a guild part that describes the group part first and then adds its own members. A
 * field added to a group part therefore shows up in the guild rows as well.
 */
#include "tables/shared/GuildRows.h"

#include "engine/json/Fields.h"

namespace ember::vantel {

void GroupRoleData::Describe(Fields& f) {
    f("id", id);
    f("canAcceptMember", canAcceptMember);
    f("canEditAcceptType", canEditAcceptType);
    f("canEditIcon", canEditIcon);
    f("canEditNotice", canEditNotice);
    // Rights over other members are listed and do not follow from the rank numbers: an elder (2)
    // may change a senior (1) only if the senior role is in this list.
    f("controlAbleRoles", controlAbleRoles);
    f("lmk", lmk);
    f("maxAmount", maxAmount);
    f("memo", memo);
    f("roleType", roleType);
}

void GuildConstData::Describe(Fields& f) {
    f("guildBossAutoClearLevel", guildBossAutoClearLevel);
    f("guildBossRaidLimitedTimeSeconds", guildBossRaidLimitedTimeSeconds);
    f("guildBossResultTimeLimit", guildBossResultTimeLimit);
    f("guildDungeonChargingCoolTimeSeconds", guildDungeonChargingCoolTimeSeconds);
    f("guildDungeonMaxTryCount", guildDungeonMaxTryCount);
    f("guildDungeonStartChallengeAmount", guildDungeonStartChallengeAmount);
    f("guildJoinCoolTimeSeconds", guildJoinCoolTimeSeconds);
    f("guildMakeCostId", guildMakeCostId);
    f("guildMakeCostValue", guildMakeCostValue);
    f("guildMasterMoveRoleSeconds", guildMasterMoveRoleSeconds);
}

void GroupLevelData::Describe(Fields& f) {
    f("id", id);
    f("isMaxLevel", isMaxLevel);
    f("level", level);
    // The level ends on reaching this number: at 1000 a group with 999 experience stays, and one
    // with 1000 moves on.
    f("needExpForNextLevel", needExpForNextLevel);
}

void GroupMarkData::Describe(Fields& f) {
    f("id", id);
    f("markIndex", markIndex);
    f("valueKey", valueKey);
}

void GuildLevelData::Describe(Fields& f) {
    // The base's function is hidden and not virtual, so it has to be called by name; otherwise
    // `level` and `needExpForNextLevel` would be missing from guild levels.
    GroupLevelData::Describe(f);
    f("maxGuildDungeonRewardBoxCounts", maxGuildDungeonRewardBoxCounts);
    f("maxGuildMemberCount", maxGuildMemberCount);
}

void GuildRoleData::Describe(Fields& f) {
    // Brings in the ten shared role fields, `roleType` among them; the line after it adds the one
    // right that only guild roles have.
    GroupRoleData::Describe(f);
    f("canEditGuilName", canEditGuilName);
}

void GuildMarkData::Describe(Fields& f) {
    GroupMarkData::Describe(f);
    // The part's kind is kept out of the shared mark fields because each sort of group names it
    // under its own key.
    f("guildMarkType", guildMarkType);
}

void GuildDonationData::Describe(Fields& f) {
    f("id", id);
    f("costId", costId);
    f("costType", costType);
    f("costValue", costValue);
    f("needConfirmPopUp", needConfirmPopUp);
    f("rewardIds", rewardIds);
    f("rewardUpgrades", rewardUpgrades);
    f("rewardValues", rewardValues);
}

void GuildDungeonLevelData::Describe(Fields& f) {
    f("id", id);
    f("bossLevel", bossLevel);
    f("challengeRewardId", challengeRewardId);
    f("fixedGuildAllRewardIds", fixedGuildAllRewardIds);
    // Held as a double, which keeps whole numbers exact up to 2^53, about 9 * 10^15; larger values
    // are rounded.
    f("hp", hp);
    f("randomGuildAllRewardChances", randomGuildAllRewardChances);
    f("randomGuildAllRewardIds", randomGuildAllRewardIds);
}

void DungeonRewardData::Describe(Fields& f) {
    f("id", id);
    f("rewardIds", rewardIds);
    f("rewardValues", rewardValues);
}

}  // namespace ember::vantel
