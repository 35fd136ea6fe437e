#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "sdk/cloud/shock_troop/ShockTroopRecords.h"
#include "session/SessionCalls.h"
#include "tables/shared/GuildRows.h"

namespace ember::vantel {
struct ShockTroopsRoleData;
template <class Row>
class Table;
}  // namespace ember::vantel

namespace ember {

/// The player's shock troop for the running game, and one call for each of the troops' server acts. Only
/// `AsyncGetMyShockTroop` changes what is kept: the screens that act ask for the troop again afterwards, and
/// the state follows that answer. Nothing here is saved.
///
/// `QXVantelManager::ShockTroopId` and `HasShockTroop` read this state.
class ShockTroopCalls : public SessionCalls {
public:
    using MemberCountMap = std::map<vantel::GuildMemberRole, int>;

    static constexpr int NO_SHOCK_TROOP = -1;

    using SessionCalls::SessionCalls;

    // The state

    int ShockTroopId() const { return shockTroopId; }
    void SetShockTroopId(int id) { shockTroopId = id; }
    /// 0 also reads as none.
    bool HasShockTroop() const { return shockTroopId > 0; }

    /// The troop as last received; absent until the first answer.
    const std::optional<vantel::ShockTroopUnitDto>& MyShockTroopDto() const { return myShockTroopDto; }
    /// How many members of that troop hold each role; absent until the first answer.
    const std::optional<MemberCountMap>& CurrentShockTroopssMemberCountMap() const { return memberCounts; }

    /// The player's own role; `Undefined` while the troop holds no member of the player's character.
    vantel::GuildMemberRole MyShockTroopMemberRoleType() const;
    /// Null when the role table has no row for that role.
    const vantel::ShockTroopsRoleData* MyShockTroopRoleData() const;
    static const vantel::ShockTroopsRoleData* GetShockTroopsRoleData(int position);

    /// Rebuilds the member counts from the troop kept: every role of the table at 0, then one per member.
    void SetShockTroopsMemberCount();
    void UpdateShockTroopData(const vantel::ResponseMyShockTroopDto& res);

    // The calls

    Task<vantel::ResponseMyShockTroopDto> AsyncGetMyShockTroop();
    Task<vantel::ResponseShockTroopSearchListDto> AsyncGetSearchShockTroopList(std::string shockTroopName,
                                                                               int start, int length);
    Task<vantel::ResponseBase> AsyncCreateShockTroop(std::string shockTroopName, std::vector<int> markIds,
                                                     std::vector<int> colorIds);
    /// `joinType` is the troop's join type, 0 for joining at once and 1 by approval.
    Task<vantel::ResponseBase> AsyncModifyInfoShockTroop(int shockTroopId, int joinType, std::string notice);
    Task<vantel::ResponseBase> AsyncChangeShockTroopMark(int shockTroopId, std::vector<int> markIds,
                                                         std::vector<int> colorIds);
    Task<vantel::ResponseBase> AsyncChangeShockTroopName(int shockTroopId, std::string shockTroopName);
    Task<vantel::ResponseBase> AsyncJoinShockTroop(int shockTroopId);
    Task<vantel::ResponseBase> AsyncShockTroopJoinCancel(int shockTroopId);
    Task<vantel::ResponseBase> AsyncShockTroopChangePosition(int shockTroopId, int targetCharacterId,
                                                             int targetPosition);
    Task<vantel::ResponseBase> AsyncShockTroopKickOut(int shockTroopId, int targetCharacterId);
    Task<vantel::ResponseShockTroopJoinListDto> AsyncGetShockTroopJoinList(int shockTroopId, int start,
                                                                           int length);
    Task<vantel::ResponseBase> AsyncShockTroopJoinConfirm(int shockTroopId,
                                                          std::vector<int> targetCharacterIds);
    Task<vantel::ResponseBase> AsyncShockTroopJoinReject(int shockTroopId,
                                                         std::vector<int> targetCharacterIds);
    Task<vantel::ResponseBase> AsyncShockTroopLeave(int shockTroopId);
    Task<vantel::ResponseBase> AsyncShockTroopDelete(int shockTroopId);
    Task<vantel::ResponseShockTroopRankingUnitDto> AsyncGetShockTroopList(int start, int stop);
    /// The members' character ids in the order in which they defend.
    Task<vantel::ResponseBase> AsyncShockTroopDefenseOrderModify(std::vector<int> characterIds);
    Task<vantel::ResponseGetShockTroopStorageList> AsyncGetShockTroopStorageList();
    Task<vantel::ResponseBase> AsyncShockTroopStorageDivision(
        int storageId, std::vector<vantel::UserDivisionData> toDistribute);
    Task<vantel::ResponseGetShockTroopDivisionRecordList> AsyncGetShockTroopDivisionRecordList();
    Task<vantel::ResponseGetShockTroopStorageList> AsyncShockTroopStorageCombine();

private:
    /// The role rows, found by their `roleType` and never by position.
    static const vantel::Table<vantel::ShockTroopsRoleData>& shockTroopRoleDatas();

    int shockTroopId = NO_SHOCK_TROOP;
    std::optional<vantel::ShockTroopUnitDto> myShockTroopDto;
    std::optional<MemberCountMap> memberCounts;
};

}  // namespace ember
