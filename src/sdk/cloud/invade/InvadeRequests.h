#pragma once

#include <string>
#include <vector>

#include "sdk/cloud/CloudRequests.h"
#include "sdk/cloud/invade/InvadeRecords.h"

namespace ember::vantel {

/// Raids on other players' demon towns and their defence. The hit point ratios of the two finishes are texts
/// that the fight wrote; they travel as they are.
class InvadeRequests : public CloudRequests {
public:
    using CloudRequests::CloudRequests;

    /// The outcome of the player's own raids that have ended.
    Task<ResponseGetDemonTownInvadeList> RequestGetDemonTownInvadeSuccess(
        std::vector<std::string> invadeUuids, CancellationToken token) const;
    /// `page` counts from 1; `invalidateCache` is 1 to ask for fresh towns.
    Task<ResponseGetDemonTownInvadeList> RequestGetDemonTownInvadeList(int searchType, int page, int count,
                                                                       int invalidateCache,
                                                                       CancellationToken token) const;
    Task<DemonTownInvadeUserStatusDto> RequestGetDemonTownInvadeDetail(int targetCharacterId,
                                                                       CancellationToken token) const;
    /// The raids under way against that character's town.
    Task<DemonTownInvadeStatusDto> RequestGetDemonTownInvadeStatus(int targetCharacterId,
                                                                   CancellationToken token) const;
    Task<ResponseGetDemonTownInvadeHistory> RequestGetDemonTownInvadeHistory(int page, int count,
                                                                             CancellationToken token) const;
    Task<ResponseGetDemonTownInvadeBattleRecord> RequestGetDemonTownInvadeBattleRecord(
        int page, int count, CancellationToken token) const;
    Task<DemonTownInvadeBattleStatusDto> RequestDemonTownInvadeStart(int searchType, int targetCharacterId,
                                                                     int currencyKey,
                                                                     CancellationToken token) const;
    Task<DemonTownInvadeDefenseBattleStatusDto> RequestDemonTownInvadeDefenseBattleStart(
        std::string invadeUuid, CancellationToken token) const;
    Task<DemonTownInvadeDefenseBattleStatusDto> RequestDemonTownInvadeDefenseBattleFinish(
        std::string invadeUuid, std::string invaderHpRatio, std::string defenderHpRatio,
        CancellationToken token) const;
    /// `chatType` is the chat whose members are asked.
    Task<ResponseBase> RequestDemonTownInvadeHelp(std::string invadeUuid, int chatType,
                                                  CancellationToken token) const;
    Task<DemonTownInvadeDefenseBattleStatusDto> RequestDemonTownInvadeAutoDefenseBattleStart(
        std::string invadeUuid, CancellationToken token) const;
    Task<DemonTownInvadeAutoDefenseBattleStatusDto> RequestDemonTownInvadeAutoDefenseBattleFinish(
        std::string invadeUuid, std::string invaderHpRatio, std::string defenderHpRatio,
        CancellationToken token) const;
};

}  // namespace ember::vantel
