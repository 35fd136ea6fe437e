/*
 * Passes each invasion call on to `InvadeRequests` with the session's token added. Nothing is
 * awaited, checked or stored here: the request's own task goes back to the caller, who sees
 * refusals and exceptions directly. Attacks are started by the target's character id, while the
 * defence calls and the call for help name an invasion by its uuid. Text and list arguments are
 * taken by value and moved on, so a caller can keep its own copy.
 */
#include "session/invade/InvadeCalls.h"

#include "sdk/cloud/invade/InvadeRequests.h"

namespace ember {

namespace {

using vantel::InvadeRequests;

}  // namespace

// The search type, page and count go out unchanged, with no range check. `invalidateCache` is a
// number in the request and has no effect on this side, where no list is kept.
Task<vantel::ResponseGetDemonTownInvadeList> InvadeCalls::AsyncGetDemonTownInvadeList(int searchType,
                                                                                      int page, int count,
                                                                                      int invalidateCache) {
    return Cloud<InvadeRequests>().RequestGetDemonTownInvadeList(searchType, page, count, invalidateCache,
                                                                 Token());
}

// Answers with the same record type as the search above, but for the uuids given and without
// paging. An empty list is still sent.
Task<vantel::ResponseGetDemonTownInvadeList> InvadeCalls::AsyncGetDemonTownInvadeSuccess(
    std::vector<std::string> invadeUuids) {
    return Cloud<InvadeRequests>().RequestGetDemonTownInvadeSuccess(std::move(invadeUuids), Token());
}

Task<vantel::DemonTownInvadeUserStatusDto> InvadeCalls::AsyncGetDemonTownInvadeDetail(int targetCharacterId) {
    return Cloud<InvadeRequests>().RequestGetDemonTownInvadeDetail(targetCharacterId, Token());
}

Task<vantel::DemonTownInvadeStatusDto> InvadeCalls::AsyncGetDemonTownInvadeStatus(int targetCharacterId) {
    return Cloud<InvadeRequests>().RequestGetDemonTownInvadeStatus(targetCharacterId, Token());
}

Task<vantel::ResponseGetDemonTownInvadeHistory> InvadeCalls::AsyncGetDemonTownInvadeHistory(int page,
                                                                                            int count) {
    return Cloud<InvadeRequests>().RequestGetDemonTownInvadeHistory(page, count, Token());
}

Task<vantel::ResponseGetDemonTownInvadeBattleRecord> InvadeCalls::AsyncGetDemonTownInvadeBattleRecord(
    int page, int count) {
    return Cloud<InvadeRequests>().RequestGetDemonTownInvadeBattleRecord(page, count, Token());
}

// The currency key is only passed along; no balance is looked at or changed here.
Task<vantel::DemonTownInvadeBattleStatusDto> InvadeCalls::AsyncDemonTownInvadeStart(int searchType,
                                                                                    int targetCharacterId,
                                                                                    int currencyKey) {
    return Cloud<InvadeRequests>().RequestDemonTownInvadeStart(searchType, targetCharacterId, currencyKey,
                                                               Token());
}

Task<vantel::DemonTownInvadeDefenseBattleStatusDto> InvadeCalls::AsyncDemonTownInvadeDefenseBattleStart(
    std::string invadeUuid) {
    return Cloud<InvadeRequests>().RequestDemonTownInvadeDefenseBattleStart(std::move(invadeUuid), Token());
}

// Both ratios travel as text, so their format and rounding are settled by the caller. They are two
// strings side by side, the invader's first, and the compiler would not notice a swap.
Task<vantel::DemonTownInvadeDefenseBattleStatusDto> InvadeCalls::AsyncDemonTownInvadeDefenseBattleFinish(
    std::string invadeUuid, std::string invaderHpRatio, std::string defenderHpRatio) {
    return Cloud<InvadeRequests>().RequestDemonTownInvadeDefenseBattleFinish(
        std::move(invadeUuid), std::move(invaderHpRatio), std::move(defenderHpRatio), Token());
}

// Answers with the same record type as the manual start, so code that reads it can serve both.
Task<vantel::DemonTownInvadeDefenseBattleStatusDto> InvadeCalls::AsyncDemonTownInvadeAutoDefenseBattleStart(
    std::string invadeUuid) {
    return Cloud<InvadeRequests>().RequestDemonTownInvadeAutoDefenseBattleStart(std::move(invadeUuid),
                                                                                Token());
}

// Unlike the manual finish, this one has a record type of its own, so the two results cannot share
// a variable. The order of the ratios is the same.
Task<vantel::DemonTownInvadeAutoDefenseBattleStatusDto>
InvadeCalls::AsyncDemonTownInvadeAutoDefenseBattleFinish(std::string invadeUuid, std::string invaderHpRatio,
                                                         std::string defenderHpRatio) {
    return Cloud<InvadeRequests>().RequestDemonTownInvadeAutoDefenseBattleFinish(
        std::move(invadeUuid), std::move(invaderHpRatio), std::move(defenderHpRatio), Token());
}

// The chat type is forwarded as a plain number, and no chat message is written here.
Task<vantel::ResponseBase> InvadeCalls::AsyncDemonTownInvadeHelp(std::string invadeUuid, int chatType) {
    return Cloud<InvadeRequests>().RequestDemonTownInvadeHelp(std::move(invadeUuid), chatType, Token());
}

}  // namespace ember
