/*
 * Ties the JSON keys that guilds and shock troops have in common to the members of their shared
 * base records, so that a derived record's `Describe` calls in here between its own keys.
 */
#include "sdk/cloud/guild/GroupRecords.h"

#include "engine/json/Fields.h"

namespace ember::vantel {

// Leaves out `id` and `stage`, which the derived record must describe itself, as
// `GuildMemberUnitDto::Describe` does before and after this call.
void GroupMemberUnitDto::DescribeProfile(Fields& f) {
    f("characterId", characterId);
    f("position", position);
    f("weeklyContributionPoint", weeklyContributionPoint);
    f("totalContributionPoint", totalContributionPoint);
    f("appearanceType", appearanceType);
    f("createdTime", createdTime);
    f("updatedTime", updatedTime);
    f("lastResetTime", lastResetTime);
    f("lastUpdateTime", lastUpdateTime);
    f("characterNickname", characterNickname);
}

// Leaves out `id`, too. A key added here reaches each group record that calls this.
void GroupUnitDto::DescribeSettings(Fields& f) {
    f("languageDivisionServerId", languageDivisionServerId);
    f("joinType", joinType);
    f("name", name);
    f("hostCharacterId", hostCharacterId);
    f("maxMemberCount", maxMemberCount);
    f("currentMemberCount", currentMemberCount);
    f("markId", markId);
    f("exp", exp);
    f("notice", notice);
    f("createdTime", createdTime);
    f("updatedTime", updatedTime);
    f("deletedTime", deletedTime);
    f("hasRequestedJoin", hasRequestedJoin);
}

}  // namespace ember::vantel
