#pragma once

#include <optional>
#include <string>
#include <vector>

#include "sdk/cloud/guild/GroupRecords.h"
#include "sdk/cloud/guild/GuildMarkUnitDto.h"
#include "sdk/web/ResponseRecords.h"
#include "tables/mail/MailBundleDto.h"

namespace ember {
class Fields;
}

// What the server answers about shock troops: a group beside the guild with a name, a three-layer mark, a
// notice, a join type and members who each hold a role, and a storage of rewards that its leaders hand out.
// Times are UTC texts in ISO 8601 form.

namespace ember::vantel {

/// A member of a troop, or a character that asks to join one.
struct ShockTroopMemberUnitDto : GroupMemberUnitDto {
    int shockTroopId = 0;
    /// Empty without a guild.
    std::string guildName;
    /// Units of a storage entry to hand to this member, which only the distribution screen sets.
    int amount = 0;

    void Describe(Fields& f);
};

struct ShockTroopUnitDto : GroupUnitDto {
    /// `joinType`: join tries are let in at once, or wait as requests.
    static constexpr int JOIN_AUTOMATIC = 0;
    static constexpr int JOIN_BY_REQUEST = 1;

    /// Absent for a player without a troop.
    std::optional<std::string> shockTroopUuid;
    std::vector<ShockTroopMemberUnitDto> shockTroopMembers;
    /// Background, decoration and symbol.
    std::vector<ShockTroopMarkUnitDto> shockTroopMarks;
    int defenseOrder = 0;

    bool IsFull() const { return currentMemberCount == maxMemberCount; }

    void Describe(Fields& f);
};

struct ResponseMyShockTroopDto : ResponseBase {
    /// Without a troop it carries no `shockTroopUuid`.
    std::optional<ShockTroopUnitDto> info;

    void Describe(Fields& f);
};

struct ResponseShockTroopSearchListDto {
    std::optional<std::vector<ShockTroopUnitDto>> shockTroops;

    void Describe(Fields& f);
};

struct ResponseShockTroopJoinListDto {
    /// Absent when the server refused; the screen then keeps what it showed.
    std::optional<std::vector<ShockTroopMemberUnitDto>> requests;

    void Describe(Fields& f);
};

/// One troop's row of the experience ranking.
struct ShockTroopRankingUnitDto {
    int shockTroopId = 0;
    int rank = 0;
    std::string shockTroopName;
    int score = 0;  // experience
    int maxMemberCount = 0;
    int currentMemberCount = 0;
    std::vector<ShockTroopMarkUnitDto> shockTroopMarks;

    void Describe(Fields& f);
};

struct ResponseShockTroopRankingUnitDto : ResponseBase {
    std::vector<ShockTroopRankingUnitDto> rankList;

    void Describe(Fields& f);
};

/// One entry of a troop's storage: an amount of one reward until it expires.
struct StorageUnitDto {
    MailBundleDto bundle;
    int storageId = 0;
    int objectType = 0;  // a `MailType`
    int objectId = 0;
    int amount = 0;
    std::string expiredTime;
    std::string createdTime;

    void Describe(Fields& f);
};

/// The storage, as read and after a combine.
struct ResponseGetShockTroopStorageList : ResponseBase {
    int combineCount = 0;
    int maxCombineCount = 0;
    std::vector<StorageUnitDto> storage;

    void Describe(Fields& f);
};

/// One distribution from the storage, by a member or by the server.
struct StorageDivisionRecordDto {
    ShockTroopMemberUnitDto distributorProfile;
    MailBundleDto bundle;
    int storageId = 0;
    int objectType = 0;  // a `MailType`
    int objectId = 0;
    int amount = 0;
    std::string distributeTime;
    bool isAutoDistribution = false;

    void Describe(Fields& f);
};

struct ResponseGetShockTroopDivisionRecordList : ResponseBase {
    /// Absent when the server refused; the popup then keeps what it showed.
    std::optional<std::vector<StorageDivisionRecordDto>> records;

    void Describe(Fields& f);
};

/// One member's share of a distribution.
struct UserDivisionData {
    int characterId = 0;
    int amount = 0;

    void Describe(Fields& f);
};

}  // namespace ember::vantel
