/*
 * Turns each labyrinth action into one backend request and hands the request's task straight back
 * to the caller. None of the methods is a coroutine, so nothing here runs once the answer arrives:
 * no result is read or kept, and a failure carried by the task surfaces in whoever awaits it. The
 * work is split between `LabyrinthRequests` and `LabyrinthBattleRequests`, and the session's
 * `Token()` goes last in every call.
 */
#include "session/labyrinth/LabyrinthCalls.h"

#include "sdk/cloud/labyrinth/LabyrinthRequests.h"

namespace ember {

Task<vantel::ResponseGetLabyrinthGateAll> LabyrinthCalls::AsyncGetDemonTownLabyrinthGateAll() {
    return Cloud<vantel::LabyrinthRequests>().RequestGetDemonTownLabyrinthGateAll(Token());
}

// The id is not compared with the gates that `AsyncGetDemonTownLabyrinthGateAll` gave; an unknown
// one goes out like any other.
Task<vantel::ResponseGetLabyrinthGateDetail> LabyrinthCalls::AsyncGetDemonTownLabyrinthGateDetail(
    int targetGateId) {
    return Cloud<vantel::LabyrinthRequests>().RequestGetDemonTownLabyrinthGateDetail(targetGateId, Token());
}

Task<vantel::ResponseGetLabyrinthSoul> LabyrinthCalls::AsyncGetDemonTownLabyrinthSoul(int soulId) {
    return Cloud<vantel::LabyrinthRequests>().RequestGetDemonTownLabyrinthSoul(soulId, Token());
}

// All three arguments are ints, so a swapped pair still compiles. The order is gate, soul, slot.
Task<vantel::ResponseGetLabyrinthGateExpedition> LabyrinthCalls::AsyncDemonTownLabyrinthGateExpeditionStart(
    int gateId, int soulId, int slotNumber) {
    return Cloud<vantel::LabyrinthRequests>().RequestDemonTownLabyrinthGateExpeditionStart(
        gateId, soulId, slotNumber, Token());
}

// Names the main expedition by its uuid where the main start takes a gate and a slot, yet answers
// with the same type.
Task<vantel::ResponseGetLabyrinthGateExpedition>
LabyrinthCalls::AsyncDemonTownLabyrinthGateSubExpeditionStart(std::string mainExpeditionUuid, int soulId) {
    return Cloud<vantel::LabyrinthRequests>().RequestDemonTownLabyrinthGateSubExpeditionStart(
        mainExpeditionUuid, soulId, Token());
}

Task<vantel::ResponseGetLabyrinthGateAll> LabyrinthCalls::AsyncDemonTownLabyrinthSubslotOpen() {
    return Cloud<vantel::LabyrinthRequests>().RequestDemonTownLabyrinthSubslotOpen(Token());
}

// Addresses one expedition by uuid, whereas `AsyncDemonTownLabyrinthExpeditionRewardReceive` takes
// no argument; both give the same reward record.
Task<vantel::DemonTownLabyrinthExpeditionRewardDto>
LabyrinthCalls::AsyncDemonTownLabyrinthGateExpeditionFinish(std::string expeditionUuid) {
    return Cloud<vantel::LabyrinthRequests>().RequestDemonTownLabyrinthGateExpeditionFinish(expeditionUuid,
                                                                                            Token());
}

Task<vantel::DemonTownLabyrinthExpeditionRewardDto>
LabyrinthCalls::AsyncDemonTownLabyrinthExpeditionRewardReceive() {
    return Cloud<vantel::LabyrinthRequests>().RequestDemonTownLabyrinthExpeditionRewardReceive(Token());
}

// The count comes first and the soul second: (3, 12) asks for 3 potions with soul 12. A zero or
// negative count is not stopped here.
Task<vantel::ResponseBase> LabyrinthCalls::AsyncUseStaminaPotion(int useCount, int soulId) {
    return Cloud<vantel::LabyrinthRequests>().RequestUseStaminaPotion(useCount, soulId, Token());
}

Task<vantel::DemonTownGateBattleStatusDto> LabyrinthCalls::AsyncDemonTownGateBattleStart(int gateId) {
    return Cloud<vantel::LabyrinthBattleRequests>().RequestDemonTownGateBattleStart(gateId, Token());
}

// The ratios travel as text that the caller has already formatted; nothing here parses them or
// checks their range. All three parameters are strings, so only their order tells the record from
// the ratios.
Task<vantel::DemonTownGateBattleStatusDto> LabyrinthCalls::AsyncDemonTownGateBattleFinish(
    std::string recordUuid, std::string currentHpRatio, std::string attackerHpRatio) {
    return Cloud<vantel::LabyrinthBattleRequests>().RequestDemonTownGateBattleFinish(
        recordUuid, currentHpRatio, attackerHpRatio, Token());
}

Task<vantel::ResponseGetDemonTownGateBattleDetail> LabyrinthCalls::AsyncGetDemonTownGateBattleDetail(
    int gateId) {
    return Cloud<vantel::LabyrinthBattleRequests>().RequestGetDemonTownGateBattleDetail(gateId, Token());
}

Task<vantel::ResponseGetDemonTownGateBattleDetail> LabyrinthCalls::AsyncDemonTownGateBattleDefenseJoin(
    int gateId) {
    return Cloud<vantel::LabyrinthBattleRequests>().RequestDemonTownGateBattleDefenseJoin(gateId, Token());
}

// Unlike join and order, which give one gate's battle detail, the cancel gives the all-gates
// answer, so its result needs the handling of the gate list.
Task<vantel::ResponseGetLabyrinthGateAll> LabyrinthCalls::AsyncDemonTownGateBattleDefenseCancel(int gateId) {
    return Cloud<vantel::LabyrinthBattleRequests>().RequestDemonTownGateBattleDefenseCancel(gateId, Token());
}

Task<vantel::ResponseGetDemonTownGateBattleDetail> LabyrinthCalls::AsyncDemonTownGateBattleDefenseOrder(
    int gateId) {
    return Cloud<vantel::LabyrinthBattleRequests>().RequestDemonTownGateBattleDefenseOrder(gateId, Token());
}

// Goes through `LabyrinthRequests`, not the battle group that the calls just above use.
// `targetType` is a bare int and is passed on unchecked.
Task<vantel::ResponseBase> LabyrinthCalls::AsyncUseResurrectionElixir(int useAmount, int targetType) {
    return Cloud<vantel::LabyrinthRequests>().RequestUseResurrectionElixir(useAmount, targetType, Token());
}

Task<vantel::ResponseDemonTownLabyrinthRewardReceive>
LabyrinthCalls::AsyncDemonTownLabyrinthSeasonRewardReceive() {
    return Cloud<vantel::LabyrinthRequests>().RequestDemonTownLabyrinthSeasonRewardReceive(Token());
}

Task<vantel::ResponseGetDemonTownLabyrinthHistory> LabyrinthCalls::AsyncGetDemonTownLabyrinthHistory(
    int page, int count) {
    return Cloud<vantel::LabyrinthBattleRequests>().RequestGetDemonTownLabyrinthHistory(page, count, Token());
}

// Takes a gate in front of the paging pair; the `My` variant below has only page and count.
Task<vantel::ResponseGetDemonTownLabyrinthBattleRecord>
LabyrinthCalls::AsyncGetDemonTownLabyrinthGateBattleRecord(int gateId, int page, int count) {
    return Cloud<vantel::LabyrinthBattleRequests>().RequestGetDemonTownLabyrinthGateBattleRecord(
        gateId, page, count, Token());
}

Task<vantel::ResponseGetDemonTownLabyrinthBattleRecord>
LabyrinthCalls::AsyncGetDemonTownLabyrinthMyGateBattleRecord(int page, int count) {
    return Cloud<vantel::LabyrinthBattleRequests>().RequestGetDemonTownLabyrinthMyGateBattleRecord(
        page, count, Token());
}

// The three rankings share this shape and record type and differ only in the request they call.
// Nothing checks that `start` lies before `stop`.
Task<vantel::DemonTownLabyrinthRankingDto> LabyrinthCalls::AsyncGetDemonTownLabyrinthCoinRank(int start,
                                                                                              int stop) {
    return Cloud<vantel::LabyrinthBattleRequests>().RequestGetDemonTownLabyrinthCoinRank(start, stop,
                                                                                         Token());
}

Task<vantel::DemonTownLabyrinthRankingDto> LabyrinthCalls::AsyncGetDemonTownLabyrinthAttackerRank(int start,
                                                                                                  int stop) {
    return Cloud<vantel::LabyrinthBattleRequests>().RequestGetDemonTownLabyrinthAttackerRank(start, stop,
                                                                                             Token());
}

Task<vantel::DemonTownLabyrinthRankingDto> LabyrinthCalls::AsyncGetDemonTownLabyrinthDefenderRank(int start,
                                                                                                  int stop) {
    return Cloud<vantel::LabyrinthBattleRequests>().RequestGetDemonTownLabyrinthDefenderRank(start, stop,
                                                                                             Token());
}

}  // namespace ember
