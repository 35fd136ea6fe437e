/*
 * Declares the calls for finding towns to invade, reading past invasions, attacking, defending and
 * asking for help. The class has no fields beyond those of `SessionCalls`, so the uuid that ties a
 * defence's start to its finish must be held by the caller between the two calls.
 */
#pragma once

#include <string>
#include <vector>

#include "sdk/cloud/invade/InvadeRecords.h"
#include "session/SessionCalls.h"

namespace ember {

/// Raids on other players' demon towns and their defence, as the server keeps them.
class InvadeCalls : public SessionCalls {
public:
    using SessionCalls::SessionCalls;

    Task<vantel::ResponseGetDemonTownInvadeList> AsyncGetDemonTownInvadeList(int searchType, int page,
                                                                             int count, int invalidateCache);
    Task<vantel::ResponseGetDemonTownInvadeList> AsyncGetDemonTownInvadeSuccess(
        std::vector<std::string> invadeUuids);
    // This and the status call below take the same id but return different records, so one does
    // not replace the other.
    Task<vantel::DemonTownInvadeUserStatusDto> AsyncGetDemonTownInvadeDetail(int targetCharacterId);
    Task<vantel::DemonTownInvadeStatusDto> AsyncGetDemonTownInvadeStatus(int targetCharacterId);
    // History and battle records are paged alike, yet each has its own record type.
    Task<vantel::ResponseGetDemonTownInvadeHistory> AsyncGetDemonTownInvadeHistory(int page, int count);
    Task<vantel::ResponseGetDemonTownInvadeBattleRecord> AsyncGetDemonTownInvadeBattleRecord(int page,
                                                                                             int count);
    Task<vantel::DemonTownInvadeBattleStatusDto> AsyncDemonTownInvadeStart(int searchType,
                                                                           int targetCharacterId,
                                                                           int currencyKey);
    // Manual and automatic defence are separate pairs of calls, each with a start and a finish.
    Task<vantel::DemonTownInvadeDefenseBattleStatusDto> AsyncDemonTownInvadeDefenseBattleStart(
        std::string invadeUuid);
    Task<vantel::DemonTownInvadeDefenseBattleStatusDto> AsyncDemonTownInvadeDefenseBattleFinish(
        std::string invadeUuid, std::string invaderHpRatio, std::string defenderHpRatio);
    Task<vantel::DemonTownInvadeDefenseBattleStatusDto> AsyncDemonTownInvadeAutoDefenseBattleStart(
        std::string invadeUuid);
    Task<vantel::DemonTownInvadeAutoDefenseBattleStatusDto> AsyncDemonTownInvadeAutoDefenseBattleFinish(
        std::string invadeUuid, std::string invaderHpRatio, std::string defenderHpRatio);
    // Gives back just the base response, with no invasion state in it.
    Task<vantel::ResponseBase> AsyncDemonTownInvadeHelp(std::string invadeUuid, int chatType);
};

}  // namespace ember
