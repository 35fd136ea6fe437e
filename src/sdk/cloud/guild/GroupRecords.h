#pragma once

#include <string>

namespace ember {
class Fields;
}

// What a guild and a shock troop share in the server's answers: a member's profile and the group's own
// settings. Each group's record adds its id, its members and its marks under its own names.

namespace ember::vantel {

/// A member of a group, or one who asks to join it.
struct GroupMemberUnitDto {
    int id = 0;
    int characterId = 0;
    /// A `GuildMemberRole`.
    int position = 0;
    int weeklyContributionPoint = 0;
    int totalContributionPoint = 0;
    int appearanceType = 0;
    std::string createdTime;
    std::string updatedTime;
    std::string lastResetTime;
    /// The character's last activity.
    std::string lastUpdateTime;
    std::string characterNickname;
    int stage = 0;

protected:
    /// From `characterId` to `characterNickname`: what each group sends between its own id and the stage.
    void DescribeProfile(Fields& f);
};

/// A group: the player's own, or one that a search found.
struct GroupUnitDto {
    int id = 0;
    int languageDivisionServerId = 0;
    /// A `GuildJoinType`.
    int joinType = 0;
    std::string name;
    int hostCharacterId = 0;
    int maxMemberCount = 0;
    int currentMemberCount = 0;
    int markId = 0;
    /// Accumulated; the level follows from it by the group's level rows.
    int exp = 0;
    std::string notice;
    std::string createdTime;
    std::string updatedTime;
    std::string deletedTime;
    /// In a search: the player has asked to join and waits.
    bool hasRequestedJoin = false;

protected:
    /// From `languageDivisionServerId` to `hasRequestedJoin`: what each group sends after its id and uuid.
    void DescribeSettings(Fields& f);
};

}  // namespace ember::vantel
