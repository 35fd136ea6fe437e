#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Enum.h"
#include "engine/base/TextId.h"

namespace ember {
class Fields;
}

namespace ember::vantel {

/// A member's rank in a guild or shock troop.
NAMED_ENUM(GuildMemberRole,
    Undefined = -1,
    Regular = 0,
    Senior = 1,
    Elder = 2,
    ViceMaster = 3,
    Master = 4,
);

/// The parts that a group's mark is put together from.
NAMED_ENUM(GuildMarkType,
    Undefined = -1,
    Background = 0,
    Deco = 1,
    Mark = 2,
    Color = 3,
);

/// What a donation is paid with.
NAMED_ENUM(CostType,
    Undefined = -1,
    None = 0,
    Ads = 1,
    Currency = 2,
    Cash = 3,
    Free = 4,
);

/// What the members of one role may do in their guild or shock troop.
struct GroupRoleData {
    int id = 0;
    bool canAcceptMember = false;
    bool canEditAcceptType = false;
    bool canEditIcon = false;
    bool canEditNotice = false;
    std::vector<GuildMemberRole> controlAbleRoles;  // the roles that this one may change
    TextId lmk;
    int maxAmount = 0;  // most members in this role
    std::string memo;
    GuildMemberRole roleType{};

    void Describe(Fields& f);
};

/// A level of a guild or a shock troop, in ascending order.
struct GroupLevelData {
    int id = 0;
    bool isMaxLevel = false;
    int level = 0;
    int needExpForNextLevel = 0;  // experience at which the group leaves this level

    void Describe(Fields& f);
};

/// One choice for a part of a guild's or a shock troop's mark; each names its part's kind under its own key.
struct GroupMarkData {
    int id = 0;
    int markIndex = 0;
    std::string valueKey;  // for a colour row, the colour as an HTML colour text

    void Describe(Fields& f);
};

/// The price of founding a guild, its waiting times and the limits of its boss.
struct GuildConstData {
    int guildBossAutoClearLevel = 0;  // best boss level from which auto-clear is offered
    int guildBossRaidLimitedTimeSeconds = 0;
    float guildBossResultTimeLimit = 0;  // countdown in seconds of the guild boss result popup
    int guildDungeonChargingCoolTimeSeconds = 0;
    int guildDungeonMaxTryCount = 0;
    int guildDungeonStartChallengeAmount = 0;
    int guildJoinCoolTimeSeconds = 0;
    int guildMakeCostId = 0;
    int guildMakeCostValue = 0;
    int guildMasterMoveRoleSeconds = 0;

    void Describe(Fields& f);
};

/// A guild level, in ascending order.
struct GuildLevelData : GroupLevelData {
    std::vector<int> maxGuildDungeonRewardBoxCounts;
    int maxGuildMemberCount = 0;

    void Describe(Fields& f);
};

/// The rights of a guild role.
struct GuildRoleData : GroupRoleData {
    bool canEditGuilName = false;

    void Describe(Fields& f);
};

/// One choice for a part of a guild's mark.
struct GuildMarkData : GroupMarkData {
    GuildMarkType guildMarkType{};

    void Describe(Fields& f);
};

/// A way to donate to the guild, and what it pays.
struct GuildDonationData {
    int id = 0;
    int64_t costId = 0;
    CostType costType{};
    int costValue = 0;
    bool needConfirmPopUp = false;
    std::vector<int64_t> rewardIds;
    std::vector<int> rewardUpgrades;
    std::vector<int> rewardValues;

    void Describe(Fields& f);
};

/// A level of the guild boss, in ascending order.
struct GuildDungeonLevelData {
    int id = 0;
    int bossLevel = 0;
    int challengeRewardId = 0;
    std::vector<int> fixedGuildAllRewardIds;
    double hp = 0;
    std::vector<float> randomGuildAllRewardChances;
    std::vector<int> randomGuildAllRewardIds;

    void Describe(Fields& f);
};

/// A reward of the guild dungeon.
struct DungeonRewardData {
    int id = 0;
    std::vector<int64_t> rewardIds;
    std::vector<int> rewardValues;

    void Describe(Fields& f);
};

/// A record without fields, held by no table.
struct GuildConst {
    void Describe(Fields&) {}
};

/// A record without fields, held by no table. The guild dungeon's rewards are `DungeonRewardData`.
struct GuildDungeonRewardData {
    void Describe(Fields&) {}
};

}  // namespace ember::vantel
