/*
 * Keeps the player's own troop as the server last described it, and forwards the other troop
 * requests. `AsyncGetMyShockTroop` hands a successful answer to `UpdateShockTroopData`, which
 * replaces the copy, the troop id and the member counts together; the role lookups read that copy
 * and send nothing. The forwarding calls change none of it. After a join, a leave or a change of
 * position the stored values therefore stay as they were until `UpdateShockTroopData` runs again.
 */
#include "session/shock_troop/ShockTroopCalls.h"

#include "sdk/cloud/shock_troop/ShockTroopRequests.h"
#include "session/QXVantelManager.h"
#include "tables/ports/SharedData.h"
#include "tables/shared/SharedStaticDataWrapper.h"
#include "tables/shared/ShockTroopRows.h"

namespace ember {

namespace {

using vantel::GuildMemberRole;
using vantel::ShockTroopRequests;
using vantel::ShockTroopsRoleData;

// An answer may carry info and still name no troop: the uuid must be there and hold text. The
// tests run from left to right, so nothing absent is dereferenced.
bool IsTroop(const std::optional<vantel::ShockTroopUnitDto>& info) {
    return info && info->shockTroopUuid && !info->shockTroopUuid->empty();
}

}  // namespace

/// The calls' object is made on first use, which may be a reader's.
int QXVantelManager::ShockTroopId() const {
    // The cast lets a const reader reach `Of`, which may have to add the object. It relies on the
    // manager itself not being declared const.
    return const_cast<QXVantelManager&>(*this).Of<ShockTroopCalls>().ShockTroopId();
}

const vantel::Table<ShockTroopsRoleData>& ShockTroopCalls::shockTroopRoleDatas() {
    return SharedData().shockTroopsRoleData;
}

// Looks for the player's own character among the stored members. `Undefined` stands both for
// having no stored troop and for not being listed in it, so it does not tell the two apart.
GuildMemberRole ShockTroopCalls::MyShockTroopMemberRoleType() const {
    if (!myShockTroopDto) {
        return GuildMemberRole::Undefined;
    }
    for (const vantel::ShockTroopMemberUnitDto& member : myShockTroopDto->shockTroopMembers) {
        if (member.characterId == session.CharacterId()) {
            // The server's number is taken directly as the enum's value, so `GuildMemberRole` has
            // to keep the server's numbering.
            return static_cast<GuildMemberRole>(member.position);
        }
    }
    return GuildMemberRole::Undefined;
}

// Without a role of one's own this searches for `Undefined`, so the result then depends on whether
// the table has a row for it.
const ShockTroopsRoleData* ShockTroopCalls::MyShockTroopRoleData() const {
    return shockTroopRoleDatas().Find(&ShockTroopsRoleData::roleType, MyShockTroopMemberRoleType());
}

// Serves a position taken from any member, not just the player's own, and needs no stored troop.
const ShockTroopsRoleData* ShockTroopCalls::GetShockTroopsRoleData(int position) {
    return shockTroopRoleDatas().Find(&ShockTroopsRoleData::roleType, static_cast<GuildMemberRole>(position));
}

// Counts the stored members by role. If the table has roles 1, 2 and 3 and the members hold
// positions 1, 3 and 3, the counts become 1, 0 and 2.
void ShockTroopCalls::SetShockTroopsMemberCount() {
    MemberCountMap counts;
    for (const ShockTroopsRoleData& role : shockTroopRoleDatas()) {
        // Each role of the table starts at 0, so one that nobody holds still has an entry, also
        // when there is no troop.
        counts.try_emplace(role.roleType, 0);
    }
    if (myShockTroopDto) {
        for (const vantel::ShockTroopMemberUnitDto& member : myShockTroopDto->shockTroopMembers) {
            // A position that is missing from the table gets its entry here and is counted as
            // well.
            ++counts[static_cast<GuildMemberRole>(member.position)];
        }
    }
    // The map is built apart and replaces the old one at the end, so no count of an earlier troop
    // is left over.
    memberCounts = std::move(counts);
}

void ShockTroopCalls::UpdateShockTroopData(const vantel::ResponseMyShockTroopDto& res) {
    // Has to come before the count, which reads this copy and not `res`. The copy is stored even
    // if it names no troop; the id below then tells.
    myShockTroopDto = res.info;
    shockTroopId = IsTroop(res.info) ? res.info->id : NO_SHOCK_TROOP;
    SetShockTroopsMemberCount();
}

Task<vantel::ResponseMyShockTroopDto> ShockTroopCalls::AsyncGetMyShockTroop() {
    vantel::ResponseMyShockTroopDto res = co_await Cloud<ShockTroopRequests>().GetMyShockTroop(Token());
    // A refusal says nothing of the troop: it is not read as leaving it.
    if (res.IsSuccess()) {
        UpdateShockTroopData(res);
    }
    // A refused answer is returned too, so the caller checks it before using its info.
    co_return res;
}

// Search results go to the caller alone and never touch the stored troop.
Task<vantel::ResponseShockTroopSearchListDto> ShockTroopCalls::AsyncGetSearchShockTroopList(
    std::string shockTroopName, int start, int length) {
    return Cloud<ShockTroopRequests>().GetSearchShockTroopList(std::move(shockTroopName), start, length,
                                                               Token());
}

// The texts and lists are taken by value and moved on, which spares a second copy. The new troop's
// id is not stored here; `AsyncGetMyShockTroop` brings it.
Task<vantel::ResponseBase> ShockTroopCalls::AsyncCreateShockTroop(std::string shockTroopName,
                                                                  std::vector<int> markIds,
                                                                  std::vector<int> colorIds) {
    return Cloud<ShockTroopRequests>().CreateShockTroop(std::move(shockTroopName), std::move(markIds),
                                                        std::move(colorIds), Token());
}

// The parameter hides the member of the same name, here and in the calls below that take it: the
// id sent is the caller's, not the stored one.
Task<vantel::ResponseBase> ShockTroopCalls::AsyncModifyInfoShockTroop(int shockTroopId, int joinType,
                                                                      std::string notice) {
    return Cloud<ShockTroopRequests>().ModifyInfoShockTroop(shockTroopId, joinType, std::move(notice),
                                                            Token());
}

Task<vantel::ResponseBase> ShockTroopCalls::AsyncChangeShockTroopMark(int shockTroopId,
                                                                      std::vector<int> markIds,
                                                                      std::vector<int> colorIds) {
    return Cloud<ShockTroopRequests>().ChangeShockTroopMark(shockTroopId, std::move(markIds),
                                                            std::move(colorIds), Token());
}

Task<vantel::ResponseBase> ShockTroopCalls::AsyncChangeShockTroopName(int shockTroopId,
                                                                      std::string shockTroopName) {
    return Cloud<ShockTroopRequests>().ChangeShockTroopName(shockTroopId, std::move(shockTroopName), Token());
}

Task<vantel::ResponseBase> ShockTroopCalls::AsyncJoinShockTroop(int shockTroopId) {
    return Cloud<ShockTroopRequests>().JoinShockTroop(shockTroopId, Token());
}

Task<vantel::ResponseBase> ShockTroopCalls::AsyncShockTroopJoinCancel(int shockTroopId) {
    return Cloud<ShockTroopRequests>().ShockTroopJoinCancel(shockTroopId, Token());
}

// The player's own role and the member counts are not adjusted here, even when the change concerns
// them.
Task<vantel::ResponseBase> ShockTroopCalls::AsyncShockTroopChangePosition(int shockTroopId,
                                                                          int targetCharacterId,
                                                                          int targetPosition) {
    return Cloud<ShockTroopRequests>().ShockTroopChangePosition(shockTroopId, targetCharacterId,
                                                                targetPosition, Token());
}

Task<vantel::ResponseBase> ShockTroopCalls::AsyncShockTroopKickOut(int shockTroopId, int targetCharacterId) {
    return Cloud<ShockTroopRequests>().ShockTroopKickOut(shockTroopId, targetCharacterId, Token());
}

Task<vantel::ResponseShockTroopJoinListDto> ShockTroopCalls::AsyncGetShockTroopJoinList(int shockTroopId,
                                                                                        int start,
                                                                                        int length) {
    return Cloud<ShockTroopRequests>().GetShockTroopJoinList(shockTroopId, start, length, Token());
}

// One request carries all the chosen applicants, as it does for the rejection.
Task<vantel::ResponseBase> ShockTroopCalls::AsyncShockTroopJoinConfirm(int shockTroopId,
                                                                       std::vector<int> targetCharacterIds) {
    return Cloud<ShockTroopRequests>().ShockTroopJoinConfirm(shockTroopId, std::move(targetCharacterIds),
                                                             Token());
}

Task<vantel::ResponseBase> ShockTroopCalls::AsyncShockTroopJoinReject(int shockTroopId,
                                                                      std::vector<int> targetCharacterIds) {
    return Cloud<ShockTroopRequests>().ShockTroopJoinReject(shockTroopId, std::move(targetCharacterIds),
                                                            Token());
}

// The stored id does not fall back to `NO_SHOCK_TROOP` by itself, neither here nor after a
// deletion; the troop has to be read again.
Task<vantel::ResponseBase> ShockTroopCalls::AsyncShockTroopLeave(int shockTroopId) {
    return Cloud<ShockTroopRequests>().ShockTroopLeave(shockTroopId, Token());
}

Task<vantel::ResponseBase> ShockTroopCalls::AsyncShockTroopDelete(int shockTroopId) {
    return Cloud<ShockTroopRequests>().ShockTroopDelete(shockTroopId, Token());
}

// Forwards a `stop`, where the search and the join list forward a `length`, so the arguments of
// one do not fit the other.
Task<vantel::ResponseShockTroopRankingUnitDto> ShockTroopCalls::AsyncGetShockTroopList(int start, int stop) {
    return Cloud<ShockTroopRequests>().GetShockTroopList(start, stop, Token());
}

// The ids go out in the order given, neither sorted nor checked here. No troop id is sent with
// them, nor with the storage calls below.
Task<vantel::ResponseBase> ShockTroopCalls::AsyncShockTroopDefenseOrderModify(std::vector<int> characterIds) {
    return Cloud<ShockTroopRequests>().ShockTroopDefenseOrderModify(std::move(characterIds), Token());
}

Task<vantel::ResponseGetShockTroopStorageList> ShockTroopCalls::AsyncGetShockTroopStorageList() {
    return Cloud<ShockTroopRequests>().GetShockTroopStorageList(Token());
}

Task<vantel::ResponseBase> ShockTroopCalls::AsyncShockTroopStorageDivision(
    int storageId, std::vector<vantel::UserDivisionData> toDistribute) {
    return Cloud<ShockTroopRequests>().ShockTroopStorageDivision(storageId, std::move(toDistribute), Token());
}

Task<vantel::ResponseGetShockTroopDivisionRecordList>
ShockTroopCalls::AsyncGetShockTroopDivisionRecordList() {
    return Cloud<ShockTroopRequests>().GetShockTroopDivisionRecordList(Token());
}

// Answers with the same record as `AsyncGetShockTroopStorageList`, so both results can be handled
// by the same code.
Task<vantel::ResponseGetShockTroopStorageList> ShockTroopCalls::AsyncShockTroopStorageCombine() {
    return Cloud<ShockTroopRequests>().ShockTroopStorageCombine(Token());
}

}  // namespace ember
