/*
 * Turns each invasion call into one request: reads are gets with their arguments in the query, and
 * actions are signed posts with named fields. The base class fills {0} and {1} of a path, so a
 * call's own arguments start at {2}. A raid's `invadeUuid` links the steps: the start of a raid
 * returns it, and the defence calls send it back, first to start a fight and then to finish it.
 */
#include "sdk/cloud/invade/InvadeRequests.h"

namespace ember::vantel {

Task<ResponseGetDemonTownInvadeList> InvadeRequests::RequestGetDemonTownInvadeSuccess(
    std::vector<std::string> invadeUuids, CancellationToken token) const {
    // The whole list goes into the one placeholder {2}, not one parameter per raid.
    return Get(token, {"{0}/demon-town/{1}/invade/success?invadeUuids={2}", invadeUuids});
}

Task<ResponseGetDemonTownInvadeList> InvadeRequests::RequestGetDemonTownInvadeList(
    int searchType, int page, int count, int invalidateCache, CancellationToken token) const {
    // Arguments fill the placeholders by position, so their order must follow the path: 1, 2, 20,
    // 0 gives searchType=1, page=2, count=20 and invalidateCache=0.
    return Get(token,
               {"{0}/demon-town/{1}/invade/target?searchType={2}&page={3}&count={4}&invalidateCache={5}",
                searchType, page, count, invalidateCache});
}

Task<DemonTownInvadeUserStatusDto> InvadeRequests::RequestGetDemonTownInvadeDetail(
    int targetCharacterId, CancellationToken token) const {
    return Get(token, {"{0}/demon-town/{1}/invade/target/detail?targetCharacterId={2}", targetCharacterId});
}

Task<DemonTownInvadeStatusDto> InvadeRequests::RequestGetDemonTownInvadeStatus(
    int targetCharacterId, CancellationToken token) const {
    // Answers with the raids against the town, while the detail call above, which takes the same
    // id, answers with the town and its owner.
    return Get(token, {"{0}/demon-town/{1}/invade/being-invaded?targetCharacterId={2}", targetCharacterId});
}

Task<ResponseGetDemonTownInvadeHistory> InvadeRequests::RequestGetDemonTownInvadeHistory(
    int page, int count, CancellationToken token) const {
    return Get(token, {"{0}/demon-town/{1}/invade/history?page={2}&count={3}", page, count});
}

Task<ResponseGetDemonTownInvadeBattleRecord> InvadeRequests::RequestGetDemonTownInvadeBattleRecord(
    int page, int count, CancellationToken token) const {
    return Get(token, {"{0}/demon-town/{1}/invade/battle-record?page={2}&count={3}", page, count});
}

Task<DemonTownInvadeBattleStatusDto> InvadeRequests::RequestDemonTownInvadeStart(
    int searchType, int targetCharacterId, int currencyKey, CancellationToken token) const {
    // When the answer has `invadeAutoDefense` set, the raider goes on to the auto-defense pair
    // with the `invadeUuid` it brought.
    return PostHmac(
        token, "{0}/demon-town/{1}/invade/start",
        {{"searchType", searchType}, {"targetCharacterId", targetCharacterId}, {"currencyKey", currencyKey}});
}

Task<DemonTownInvadeDefenseBattleStatusDto> InvadeRequests::RequestDemonTownInvadeDefenseBattleStart(
    std::string invadeUuid, CancellationToken token) const {
    return PostHmac(token, "{0}/demon-town/{1}/invade/defense/start", {{"invadeUuid", invadeUuid}});
}

Task<DemonTownInvadeDefenseBattleStatusDto> InvadeRequests::RequestDemonTownInvadeDefenseBattleFinish(
    std::string invadeUuid, std::string invaderHpRatio, std::string defenderHpRatio,
    CancellationToken token) const {
    // Both ratios are sent as the strings received, without parsing or rounding here, though the
    // answer gives the invader's ratio back as a float.
    return PostHmac(token, "{0}/demon-town/{1}/invade/defense/finish",
                    {{"invadeUuid", invadeUuid},
                     {"invaderHpRatio", invaderHpRatio},
                     {"defenderHpRatio", defenderHpRatio}});
}

Task<ResponseBase> InvadeRequests::RequestDemonTownInvadeHelp(std::string invadeUuid, int chatType,
                                                              CancellationToken token) const {
    // Names the raid and the chat only; the answer is a bare envelope, without any state of the
    // fight.
    return PostHmac(token, "{0}/demon-town/{1}/invade/defense/help",
                    {{"invadeUuid", invadeUuid}, {"chatType", chatType}});
}

Task<DemonTownInvadeDefenseBattleStatusDto> InvadeRequests::RequestDemonTownInvadeAutoDefenseBattleStart(
    std::string invadeUuid, CancellationToken token) const {
    return PostHmac(token, "{0}/demon-town/{1}/invade/auto-defense/start", {{"invadeUuid", invadeUuid}});
}

// Sends the same fields as the other finish, but to its own path and with a smaller answer: only
// who won, without the invader's hit points or debuffs.
Task<DemonTownInvadeAutoDefenseBattleStatusDto> InvadeRequests::RequestDemonTownInvadeAutoDefenseBattleFinish(
    std::string invadeUuid, std::string invaderHpRatio, std::string defenderHpRatio,
    CancellationToken token) const {
    return PostHmac(token, "{0}/demon-town/{1}/invade/auto-defense/finish",
                    {{"invadeUuid", invadeUuid},
                     {"invaderHpRatio", invaderHpRatio},
                     {"defenderHpRatio", defenderHpRatio}});
}

}  // namespace ember::vantel
