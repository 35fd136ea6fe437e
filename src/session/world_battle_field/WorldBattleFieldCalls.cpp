/*
 * Sends the world battle field's calls to one of two request groups: the flag calls go through
 * `WorldBattleFieldFlagRequests` and the rest through `WorldBattleFieldRequests`. No method here
 * awaits anything; each is an ordinary function that returns the request's task as it is.
 * `Token()` is therefore evaluated when the method is called, not when its task is awaited, and it
 * goes last in each argument list. No result is kept here, so asking twice sends two requests.
 */
#include "session/world_battle_field/WorldBattleFieldCalls.h"

#include <utility>

#include "sdk/cloud/world_battle_field/WorldBattleFieldRequests.h"

namespace ember {

Task<vantel::ResponseGetWorldBattleFieldStatus> WorldBattleFieldCalls::AsyncGetWorldBattleFieldStatus() {
    return Cloud<vantel::WorldBattleFieldRequests>().GetWorldBattleFieldStatus(Token());
}

// Narrowed to one region of a group. `AsyncGetWorldBattleFieldAllDetail` takes the group alone and
// replies in a different type, so the two results cannot share a handler.
Task<vantel::ResponseGetWorldBattleFieldRegionDetail> WorldBattleFieldCalls::AsyncGetWorldBattleFieldDetail(
    int groupId, int region) {
    return Cloud<vantel::WorldBattleFieldRequests>().GetWorldBattleFieldDetail(groupId, region, Token());
}

Task<vantel::ResponseGetWorldBattleFieldAllDetail> WorldBattleFieldCalls::AsyncGetWorldBattleFieldAllDetail(
    int groupId) {
    return Cloud<vantel::WorldBattleFieldRequests>().GetWorldBattleFieldAllDetail(groupId, Token());
}

// The reply has the type that `AsyncGetWorldBattleFieldStatus` returns, so a caller can take its
// new status from here instead of asking for it again.
Task<vantel::ResponseGetWorldBattleFieldStatus> WorldBattleFieldCalls::AsyncWorldBattleFieldBattleStart(
    int worldBattlefieldId) {
    return Cloud<vantel::WorldBattleFieldRequests>().WorldBattleFieldBattleStart(worldBattlefieldId, Token());
}

// Replies with the bare `ResponseBase`, unlike start and finish, so its type offers no status to
// refresh from.
Task<vantel::ResponseBase> WorldBattleFieldCalls::AsyncWorldBattleFieldBattleCheck(int worldBattlefieldId) {
    return Cloud<vantel::WorldBattleFieldRequests>().WorldBattleFieldBattleCheck(worldBattlefieldId, Token());
}

// The score stays a double all the way into the request, so nothing is rounded here. The reply is
// again a status, as with the start.
Task<vantel::ResponseGetWorldBattleFieldStatus> WorldBattleFieldCalls::AsyncWorldBattleFieldBattleFinish(
    int worldBattlefieldId, double score, int consumedSeconds) {
    return Cloud<vantel::WorldBattleFieldRequests>().WorldBattleFieldBattleFinish(worldBattlefieldId, score,
                                                                                  consumedSeconds, Token());
}

Task<vantel::ResponseGetWorldBattleFieldRank> WorldBattleFieldCalls::AsyncGetWorldBattleFieldRank(
    std::vector<int> worldBattlefieldIds) {
    // The vector is this method's own parameter, so it can be moved into the request instead of
    // being copied again. It must not be read after this line.
    return Cloud<vantel::WorldBattleFieldRequests>().GetWorldBattleFieldRank(std::move(worldBattlefieldIds),
                                                                             Token());
}

Task<vantel::ResponseGetWorldBattleFieldRank> WorldBattleFieldCalls::AsyncGetWorldBattleFieldShockTroopRank(
    std::vector<int> worldBattlefieldIds) {
    return Cloud<vantel::WorldBattleFieldRequests>().GetWorldBattleFieldShockTroopRank(
        std::move(worldBattlefieldIds), Token());
}

Task<vantel::WorldBattleFieldRankingDto> WorldBattleFieldCalls::AsyncGetWorldBattleFieldShockTroopMemberRank(
    int worldBattlefieldId, int shockTroopId) {
    return Cloud<vantel::WorldBattleFieldRequests>().GetWorldBattleFieldShockTroopMemberRank(
        worldBattlefieldId, shockTroopId, Token());
}

Task<vantel::ResponseGetWorldBattleFieldRecord> WorldBattleFieldCalls::AsyncGetWorldBattleFieldRecord() {
    return Cloud<vantel::WorldBattleFieldRequests>().GetWorldBattleFieldRecord(Token());
}

Task<vantel::WorldBattleFieldRankingDto> WorldBattleFieldCalls::AsyncGetGroupCharacterWorldBattleFieldRank(
    int start, int stop, int groupId) {
    // The range comes first and the group last, the order that the other group rankings share. The
    // bounds are passed on without checking that `start` is not above `stop`.
    return Cloud<vantel::WorldBattleFieldRequests>().GetGroupCharacterWorldBattleFieldRank(start, stop,
                                                                                           groupId, Token());
}

Task<vantel::WorldBattleFieldRankingDto> WorldBattleFieldCalls::AsyncGetGroupShockTroopWorldBattleFieldRank(
    int start, int stop, int groupId) {
    return Cloud<vantel::WorldBattleFieldRequests>().GetGroupShockTroopWorldBattleFieldRank(start, stop,
                                                                                            groupId, Token());
}

Task<vantel::WorldBattleFieldRankingDto>
WorldBattleFieldCalls::AsyncGetGroupShockTroopMemberWorldBattleFieldRank(int start, int stop,
                                                                         int shockTroopId, int groupId) {
    // The one group ranking that needs a second id: the shock troop whose members are ranked goes
    // before the group.
    return Cloud<vantel::WorldBattleFieldRequests>().GetGroupShockTroopMemberWorldBattleFieldRank(
        start, stop, shockTroopId, groupId, Token());
}

Task<vantel::WorldBattleFieldRankingDto> WorldBattleFieldCalls::AsyncGetGroupServerWorldBattleFieldRank(
    int start, int stop, int groupId) {
    return Cloud<vantel::WorldBattleFieldRequests>().GetGroupServerWorldBattleFieldRank(start, stop, groupId,
                                                                                        Token());
}

Task<vantel::WorldBattleFieldRankingDto> WorldBattleFieldCalls::AsyncGetServerCharacterWorldBattleFieldRank(
    int start, int stop, int serverId, int groupId) {
    // The server's id goes before the group's, matching the declared order. All four arguments are
    // ints, so a mix-up here would go unnoticed by the compiler.
    return Cloud<vantel::WorldBattleFieldRequests>().GetServerCharacterWorldBattleFieldRank(
        start, stop, serverId, groupId, Token());
}

Task<vantel::ResponseWorldBattleFieldRewardReceive>
WorldBattleFieldCalls::AsyncWorldBattleFieldRewardReceive() {
    // No battle field or group is named, so the token is the only thing sent that tells whose
    // reward is received.
    return Cloud<vantel::WorldBattleFieldRequests>().WorldBattleFieldRewardReceive(Token());
}

Task<vantel::ResponseGetBattleFieldFlagDetailAll>
WorldBattleFieldCalls::AsyncGetWorldBattleFieldFlagDetailAll(int groupId) {
    return Cloud<vantel::WorldBattleFieldFlagRequests>().GetWorldBattleFieldFlagDetailAll(groupId, Token());
}

Task<vantel::ResponseGetBattleFieldFlagDetail> WorldBattleFieldCalls::AsyncGetWorldBattleFieldFlagDetail(
    int groupId, int region) {
    return Cloud<vantel::WorldBattleFieldFlagRequests>().GetWorldBattleFieldFlagDetail(groupId, region,
                                                                                       Token());
}

Task<vantel::BattleFieldFlagBattleStatusDto> WorldBattleFieldCalls::AsyncWorldBattleFieldFlagBattleStart(
    int groupId, int region) {
    // From here the reply is a flag battle status, a different type from the status that the
    // ordinary battle start gives.
    return Cloud<vantel::WorldBattleFieldFlagRequests>().WorldBattleFieldFlagBattleStart(groupId, region,
                                                                                         Token());
}

Task<vantel::ResponseBase> WorldBattleFieldCalls::AsyncWorldBattleFieldFlagBattleFinish(
    std::string recordUuid, std::string currentHpRatio, std::string attackerHpRatio) {
    // Each string is moved exactly once and `Token()` takes none of them, so the order in which
    // C++ evaluates the arguments does not matter.
    return Cloud<vantel::WorldBattleFieldFlagRequests>().WorldBattleFieldFlagBattleFinish(
        std::move(recordUuid), std::move(currentHpRatio), std::move(attackerHpRatio), Token());
}

Task<vantel::ResponseBase> WorldBattleFieldCalls::AsyncWorldBattleFieldFlagCancel() {
    // Nothing identifies a battle here; the request carries the token alone.
    return Cloud<vantel::WorldBattleFieldFlagRequests>().WorldBattleFieldFlagCancel(Token());
}

Task<vantel::WorldBattleFieldRankingDto> WorldBattleFieldCalls::AsyncGetWorldBattleFieldFlagAttackerRank(
    int start, int stop, int groupId) {
    return Cloud<vantel::WorldBattleFieldFlagRequests>().GetWorldBattleFieldFlagAttackerRank(
        start, stop, groupId, Token());
}

Task<vantel::WorldBattleFieldRankingDto> WorldBattleFieldCalls::AsyncGetWorldBattleFieldFlagDefenderRank(
    int start, int stop, int groupId) {
    return Cloud<vantel::WorldBattleFieldFlagRequests>().GetWorldBattleFieldFlagDefenderRank(
        start, stop, groupId, Token());
}

Task<vantel::ResponseGetFlagBattleRecord> WorldBattleFieldCalls::AsyncGetWorldBattleFieldFlagBattleRecord(
    int region, int count, int page) {
    // Paged by count and page number, not by the start and stop that the rankings use.
    return Cloud<vantel::WorldBattleFieldFlagRequests>().GetWorldBattleFieldFlagBattleRecord(region, count,
                                                                                             page, Token());
}

Task<vantel::ResponseGetBattleFieldFlagDetail> WorldBattleFieldCalls::AsyncWorldBattleFieldFlagDefenseOrder(
    int groupId) {
    // Answers with a flag detail like `AsyncGetWorldBattleFieldFlagDetail`, though no region is
    // passed.
    return Cloud<vantel::WorldBattleFieldFlagRequests>().WorldBattleFieldFlagDefenseOrder(groupId, Token());
}

}  // namespace ember
