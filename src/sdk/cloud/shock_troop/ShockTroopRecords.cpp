/*
 * Binds the shock troop records to their JSON keys, one Describe per record, each handing its
 * members to the Fields object it is given. Nested records and lists go in as whole members, so a
 * troop brings its members and marks along. The quoted names are the contract with the server: a
 * C++ member can be renamed freely, its key cannot.
 */
#include "sdk/cloud/shock_troop/ShockTroopRecords.h"

#include "engine/json/Fields.h"

namespace ember::vantel {

void ShockTroopMemberUnitDto::Describe(Fields& f) {
    f("id", id);
    f("shockTroopId", shockTroopId);
    // GroupMemberUnitDto supplies the profile part; `stage` is inherited as well, yet is bound by
    // name below.
    DescribeProfile(f);
    f("guildName", guildName);
    f("stage", stage);
    f("amount", amount);
}

void ShockTroopUnitDto::Describe(Fields& f) {
    f("id", id);
    f("shockTroopUuid", shockTroopUuid);
    DescribeSettings(f);
    f("shockTroopMembers", shockTroopMembers);
    f("shockTroopMarks", shockTroopMarks);
    f("defenseOrder", defenseOrder);
}

void ResponseMyShockTroopDto::Describe(Fields& f) {
    ResponseBase::Describe(f);
    f("info", info);
}

void ResponseShockTroopSearchListDto::Describe(Fields& f) {
    // This answer does not derive from ResponseBase, so there are no base fields to bind first.
    f("shockTroops", shockTroops);
}

void ResponseShockTroopJoinListDto::Describe(Fields& f) {
    f("requests", requests);
}

void ShockTroopRankingUnitDto::Describe(Fields& f) {
    f("shockTroopId", shockTroopId);
    f("rank", rank);
    f("shockTroopName", shockTroopName);
    f("score", score);
    f("maxMemberCount", maxMemberCount);
    f("currentMemberCount", currentMemberCount);
    f("shockTroopMarks", shockTroopMarks);
}

void ResponseShockTroopRankingUnitDto::Describe(Fields& f) {
    ResponseBase::Describe(f);
    f("rankList", rankList);
}

void StorageUnitDto::Describe(Fields& f) {
    f("bundle", bundle);
    f("storageId", storageId);
    f("objectType", objectType);
    f("objectId", objectId);
    f("amount", amount);
    f("expiredTime", expiredTime);
    f("createdTime", createdTime);
}

void ResponseGetShockTroopStorageList::Describe(Fields& f) {
    ResponseBase::Describe(f);
    f("combineCount", combineCount);
    f("maxCombineCount", maxCombineCount);
    f("storage", storage);
}

void StorageDivisionRecordDto::Describe(Fields& f) {
    // The distributor is a full member record, so a key added to ShockTroopMemberUnitDto turns up
    // here too.
    f("distributorProfile", distributorProfile);
    f("bundle", bundle);
    f("storageId", storageId);
    f("objectType", objectType);
    f("objectId", objectId);
    f("amount", amount);
    f("distributeTime", distributeTime);
    f("isAutoDistribution", isAutoDistribution);
}

void ResponseGetShockTroopDivisionRecordList::Describe(Fields& f) {
    ResponseBase::Describe(f);
    f("records", records);
}

void UserDivisionData::Describe(Fields& f) {
    f("characterId", characterId);
    f("amount", amount);
}

}  // namespace ember::vantel
