/*
 * Sends the requests that find, create, join, run and leave a guild. The player's own guild and
 * the join requests are read with `Get`, while the search goes through `PostHmac`. Edits of the
 * guild, of a member's position and of join requests use `PatchHmac`; creating, joining,
 * cancelling, kicking out, leaving and deleting use `PostHmac`. Each method returns the helper's
 * task directly, so a refusal has to be looked for in the answer.
 */
#include "sdk/cloud/guild/GuildRequests.h"

namespace ember::vantel {

// Needs no guild id, so it can be the first call; the `info` it returns supplies the id that most
// others take.
Task<ResponseMyGuildDto> GuildRequests::RequestGetMyGuild(CancellationToken token) const {
    return Get(token, "{0}/guild/{1}/");
}

Task<ResponseGuildSearchListDto> GuildRequests::RequestGetSearchGuildList(const std::string& guildName,
                                                                          int start, int length,
                                                                          CancellationToken token) const {
    // The name travels in the body and not in a query, so it needs no URL escaping here.
    return PostHmac(token, "{0}/guild/{1}/search/",
                    {{"guildName", guildName}, {"start", start}, {"length", length}});
}

Task<ResponseBase> GuildRequests::RequestCreateGuild(const std::string& guildName,
                                                     const std::vector<int>& markIds,
                                                     const std::vector<int>& colorIds,
                                                     CancellationToken token) const {
    // The two lists split the emblem's layers by index, in the order background, decoration, mark:
    // `markIds` {4, 0, 7} with `colorIds` {1, 2, 3} give a background of picture 4 in colour 1.
    return PostHmac(token, "{0}/guild/{1}/create/",
                    {{"guildName", guildName}, {"markIds", markIds}, {"colorIds", colorIds}});
}

Task<ResponseBase> GuildRequests::RequestModifyInfoGuild(int guildId, int joinType, const std::string& notice,
                                                         CancellationToken token) const {
    // Both settings go out on each call, so a caller who changes only the notice must also pass
    // the present `joinType`.
    return PatchHmac(token, "{0}/guild/{1}/modifyInfo/",
                     {{"guildId", guildId}, {"joinType", joinType}, {"notice", notice}});
}

Task<ResponseBase> GuildRequests::RequestChangeGuildMark(int guildId, const std::vector<int>& markIds,
                                                         const std::vector<int>& colorIds,
                                                         CancellationToken token) const {
    // Sends whole lists, so a change of one layer repeats the other two, paired by index as in
    // `RequestCreateGuild`.
    return PatchHmac(token, "{0}/guild/{1}/change/mark/",
                     {{"guildId", guildId}, {"markIds", markIds}, {"colorIds", colorIds}});
}

Task<ResponseBase> GuildRequests::RequestChangeGuildName(int guildId, const std::string& guildName,
                                                         CancellationToken token) const {
    return PatchHmac(token, "{0}/guild/{1}/change/guildName/",
                     {{"guildId", guildId}, {"guildName", guildName}});
}

Task<ResponseBase> GuildRequests::RequestJoinGuild(int guildId, CancellationToken token) const {
    return PostHmac(token, "{0}/guild/{1}/join/try", {{"guildId", guildId}});
}

Task<ResponseBase> GuildRequests::RequestJoinCancel(int guildId, CancellationToken token) const {
    return PostHmac(token, "{0}/guild/{1}/join/cancel", {{"guildId", guildId}});
}

Task<ResponseBase> GuildRequests::RequestChangePosition(int guildId, int targetCharacterId,
                                                        int targetPosition, CancellationToken token) const {
    return PatchHmac(
        token, "{0}/guild/{1}/change/position",
        {{"guildId", guildId}, {"targetCharacterId", targetCharacterId}, {"targetPosition", targetPosition}});
}

Task<ResponseBase> GuildRequests::RequestKickOut(int guildId, int targetCharacterId,
                                                 CancellationToken token) const {
    // Takes one character per call, unlike the answers to join requests, which take a list.
    return PostHmac(token, "{0}/guild/{1}/kickOut/",
                    {{"guildId", guildId}, {"targetCharacterId", targetCharacterId}});
}

Task<ResponseGuildJoinListDto> GuildRequests::RequestGuildJoinList(int guildId, int start, int length,
                                                                   CancellationToken token) const {
    // `length` is a count, not a last place as `stop` is in the rankings: `start` 20 and `length`
    // 10 ask for ten requests.
    return Get(token,
               {"{0}/guild/{1}/join/request?guildId={2}&start={3}&length={4}", guildId, start, length});
}

// The ids are the `characterId` of the entries from `RequestGuildJoinList`, not their `id`. One
// call can cover several applicants.
Task<ResponseBase> GuildRequests::RequestGuildJoinConfirm(int guildId,
                                                          const std::vector<int>& targetCharacterIds,
                                                          CancellationToken token) const {
    return PatchHmac(token, "{0}/guild/{1}/join/confirm",
                     {{"guildId", guildId}, {"targetCharacterIds", targetCharacterIds}});
}

Task<ResponseBase> GuildRequests::RequestGuildJoinReject(int guildId,
                                                         const std::vector<int>& targetCharacterIds,
                                                         CancellationToken token) const {
    return PatchHmac(token, "{0}/guild/{1}/join/reject",
                     {{"guildId", guildId}, {"targetCharacterIds", targetCharacterIds}});
}

Task<ResponseBase> GuildRequests::RequestLeave(int guildId, CancellationToken token) const {
    return PostHmac(token, "{0}/guild/{1}/leave/", {{"guildId", guildId}});
}

Task<ResponseBase> GuildRequests::RequestDelete(int guildId, CancellationToken token) const {
    // Same verb and body as `RequestLeave`; the path alone separates leaving from deleting.
    return PostHmac(token, "{0}/guild/{1}/delete/", {{"guildId", guildId}});
}

}  // namespace ember::vantel
