/*
 * Forwards the battle field, flag and battle pass calls to three groups of cloud requests, adding
 * Token() as the last argument so that a request can be cancelled. No method is a coroutine: the
 * request is made when the method is called, and its own task goes straight back to the caller.
 * Nothing is awaited, checked or caught here, so errors and odd arguments pass through to whoever
 * awaits.
 */
#include "session/battle_field/BattleFieldCalls.h"

#include <utility>

#include "sdk/cloud/battle_field/BattleFieldRequests.h"

namespace ember {

Task<vantel::ResponseGetBattleFieldStatus> BattleFieldCalls::AsyncGetBattleFieldStatus() {
    return Cloud<vantel::BattleFieldRequests>().GetBattleFieldStatus(Token());
}

Task<vantel::ResponseGetBattleFieldRegionDetail> BattleFieldCalls::AsyncGetBattleFieldDetail(int region) {
    return Cloud<vantel::BattleFieldRequests>().GetBattleFieldDetail(region, Token());
}

Task<vantel::ResponseGetBattleFieldMonsterDetail> BattleFieldCalls::AsyncGetBattleFieldMonsterDetail(
    int battlefieldId) {
    return Cloud<vantel::BattleFieldRequests>().GetBattleFieldMonsterDetail(battlefieldId, Token());
}

Task<vantel::ResponseGetBattleFieldAllDetail> BattleFieldCalls::AsyncGetBattleFieldAllDetail() {
    return Cloud<vantel::BattleFieldRequests>().GetBattleFieldAllDetail(Token());
}

// The answer has the type of AsyncGetBattleFieldStatus, as the finish has, so a caller can handle
// the status in one place.
Task<vantel::ResponseGetBattleFieldStatus> BattleFieldCalls::AsyncBattleFieldBattleStart(int battlefieldId) {
    return Cloud<vantel::BattleFieldRequests>().BattleFieldBattleStart(battlefieldId, Token());
}

Task<vantel::ResponseBase> BattleFieldCalls::AsyncBattleFieldBattleCheck(int battlefieldId) {
    return Cloud<vantel::BattleFieldRequests>().BattleFieldBattleCheck(battlefieldId, Token());
}

Task<vantel::ResponseGetBattleFieldStatus> BattleFieldCalls::AsyncBattleFieldBattleFinish(
    int battlefieldId, double score, int consumedSeconds) {
    // Score and seconds go out unrounded and without a range check: 12.75 and 90 are handed on as
    // 12.75 and 90.
    return Cloud<vantel::BattleFieldRequests>().BattleFieldBattleFinish(battlefieldId, score, consumedSeconds,
                                                                        Token());
}

Task<vantel::ResponseGetBattleFieldRank> BattleFieldCalls::AsyncGetBattleFieldRank(
    std::vector<int> battlefieldIds) {
    // The list is a by-value parameter, so moving it on saves a second copy. An empty list is
    // still sent.
    return Cloud<vantel::BattleFieldRequests>().GetBattleFieldRank(std::move(battlefieldIds), Token());
}

Task<vantel::ResponseGetBattleFieldRank> BattleFieldCalls::AsyncGetBattleFieldShockTroopRank(
    std::vector<int> battlefieldIds) {
    // The record type is the same as for AsyncGetBattleFieldRank, so the caller must remember
    // which ranking it asked for.
    return Cloud<vantel::BattleFieldRequests>().GetBattleFieldShockTroopRank(std::move(battlefieldIds),
                                                                             Token());
}

Task<vantel::BattleFieldRankingDto> BattleFieldCalls::AsyncGetBattleFieldShockTroopMemberRank(
    int battlefieldId, int shockTroopId) {
    // Both ids are plain ints, so swapping them would still compile; the battle field comes first.
    return Cloud<vantel::BattleFieldRequests>().GetBattleFieldShockTroopMemberRank(battlefieldId,
                                                                                   shockTroopId, Token());
}

Task<vantel::ResponseGetBattleFieldRecord> BattleFieldCalls::AsyncGetBattleFieldRecord() {
    return Cloud<vantel::BattleFieldRequests>().GetBattleFieldRecord(Token());
}

Task<vantel::ResponseGetBattlePass> BattleFieldCalls::AsyncGetBattlePass() {
    return Cloud<vantel::BattlePassRequests>().GetBattlePass(Token());
}

Task<vantel::ResponseBase> BattleFieldCalls::AsyncPurchaseBattlePass(int battlePassId) {
    return Cloud<vantel::BattlePassRequests>().PurchaseBattlePass(battlePassId, Token());
}

Task<vantel::ResponseGetBattleFieldFlagDetailAll> BattleFieldCalls::AsyncGetBattleFieldFlagDetailAll() {
    return Cloud<vantel::BattleFieldFlagRequests>().GetBattleFieldFlagDetailAll(Token());
}

Task<vantel::ResponseGetBattleFieldFlagDetail> BattleFieldCalls::AsyncGetBattleFieldFlagDetail(int region) {
    // Flags are addressed by region, not by battlefieldId. Both are ints, so the compiler does not
    // notice one passed for the other.
    return Cloud<vantel::BattleFieldFlagRequests>().GetBattleFieldFlagDetail(region, Token());
}

Task<vantel::BattleFieldFlagBattleStatusDto> BattleFieldCalls::AsyncBattleFieldFlagBattleStart(int region) {
    return Cloud<vantel::BattleFieldFlagRequests>().BattleFieldFlagBattleStart(region, Token());
}

// Three strings in a row: the uuid, the current ratio, then the attacker's. A changed order
// compiles and sends the wrong values.
Task<vantel::ResponseBase> BattleFieldCalls::AsyncBattleFieldFlagBattleFinish(std::string recordUuid,
                                                                              std::string currentHpRatio,
                                                                              std::string attackerHpRatio) {
    // The ratios stay text all the way, so their format is settled by the caller; nothing is
    // parsed here.
    return Cloud<vantel::BattleFieldFlagRequests>().BattleFieldFlagBattleFinish(
        std::move(recordUuid), std::move(currentHpRatio), std::move(attackerHpRatio), Token());
}

Task<vantel::ResponseBase> BattleFieldCalls::AsyncBattleFieldFlagCancel() {
    return Cloud<vantel::BattleFieldFlagRequests>().BattleFieldFlagCancel(Token());
}

Task<vantel::ResponseGetFlagBattleRecord> BattleFieldCalls::AsyncGetBattleFieldFlagBattleRecord(int region,
                                                                                                int count,
                                                                                                int page) {
    // Count comes before page: region 3, count 20, page 1 asks for twenty records a page, and not
    // for page twenty.
    return Cloud<vantel::BattleFieldFlagRequests>().GetBattleFieldFlagBattleRecord(region, count, page,
                                                                                   Token());
}

Task<vantel::ResponseGetBattleFieldFlagDetail> BattleFieldCalls::AsyncBattleFieldFlagDefenseOrder() {
    // No region is passed, although the answer has the type that AsyncGetBattleFieldFlagDetail
    // gives for one region.
    return Cloud<vantel::BattleFieldFlagRequests>().BattleFieldFlagDefenseOrder(Token());
}

}  // namespace ember
