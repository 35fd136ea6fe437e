/*
 * Declares the calls with which a player finds, founds, runs and leaves a guild. Each action is a
 * pair: a Request method, and an inline method that passes its arguments on in the same order and
 * returns the same task. The inline half is not a coroutine: it awaits nothing, checks nothing and
 * hands references on uncopied. Except for the own-guild read, the search and the founding, the
 * calls name their guild by `guildId`.
 */
#pragma once

#include <string>
#include <vector>

#include "sdk/cloud/CloudRequests.h"
#include "sdk/cloud/guild/GuildRecords.h"

namespace ember::vantel {

/// Membership of a guild and what its members may change of it. A refused action comes back as its envelope,
/// for the caller to test; the search and the join requests have none.
class GuildRequests : public CloudRequests {
public:
    using CloudRequests::CloudRequests;

    // Takes no guild id, so a caller can ask before it knows which guild the player is in.
    Task<ResponseMyGuildDto> RequestGetMyGuild(CancellationToken token) const;
    Task<ResponseMyGuildDto> GetMyGuild(CancellationToken token) const { return RequestGetMyGuild(token); }

    /// The name travels in the signed body, never in the URL.
    Task<ResponseGuildSearchListDto> RequestGetSearchGuildList(const std::string& guildName, int start,
                                                               int length, CancellationToken token) const;
    // `start` and `length` cut one window out of the matches: 20 and 10 ask for ten entries from
    // position 20 on. Both are ints, so a swapped pair still compiles.
    Task<ResponseGuildSearchListDto> GetSearchGuildList(const std::string& guildName, int start, int length,
                                                        CancellationToken token) const {
        return RequestGetSearchGuildList(guildName, start, length, token);
    }

    /// `markIds` and `colorIds` hold the emblem's three layers: background, decoration, mark.
    Task<ResponseBase> RequestCreateGuild(const std::string& guildName, const std::vector<int>& markIds,
                                          const std::vector<int>& colorIds, CancellationToken token) const;
    // The same index in both vectors means the same layer: with `markIds` {3, 7, 12} and
    // `colorIds` {1, 4, 2}, the decoration is 7 in colour 4.
    Task<ResponseBase> CreateGuild(const std::string& guildName, const std::vector<int>& markIds,
                                   const std::vector<int>& colorIds, CancellationToken token) const {
        return RequestCreateGuild(guildName, markIds, colorIds, token);
    }

    /// Both travel: a caller that changes one sends the guild's current value of the other.
    Task<ResponseBase> RequestModifyInfoGuild(int guildId, int joinType, const std::string& notice,
                                              CancellationToken token) const;
    Task<ResponseBase> ModifyInfoGuild(int guildId, int joinType, const std::string& notice,
                                       CancellationToken token) const {
        return RequestModifyInfoGuild(guildId, joinType, notice, token);
    }

    // Takes the emblem's layers in the order that `RequestCreateGuild` uses. No parameter picks
    // out one layer, so a caller that changes one passes the other two as they stand.
    Task<ResponseBase> RequestChangeGuildMark(int guildId, const std::vector<int>& markIds,
                                              const std::vector<int>& colorIds,
                                              CancellationToken token) const;
    Task<ResponseBase> ChangeGuildMark(int guildId, const std::vector<int>& markIds,
                                       const std::vector<int>& colorIds, CancellationToken token) const {
        return RequestChangeGuildMark(guildId, markIds, colorIds, token);
    }

    // The name has its own call, apart from the join type and the notice. A screen that edits all
    // of them makes two calls, and either can be refused while the other succeeds.
    Task<ResponseBase> RequestChangeGuildName(int guildId, const std::string& guildName,
                                              CancellationToken token) const;
    Task<ResponseBase> ChangeGuildName(int guildId, const std::string& guildName,
                                       CancellationToken token) const {
        return RequestChangeGuildName(guildId, guildName, token);
    }

    /// Joins at once, or files a request that waits for the guild's answer.
    Task<ResponseBase> RequestJoinGuild(int guildId, CancellationToken token) const;
    // The return type is the bare envelope in both cases, so no guild record comes with it;
    // `GetMyGuild` reads the membership.
    Task<ResponseBase> JoinGuild(int guildId, CancellationToken token) const {
        return RequestJoinGuild(guildId, token);
    }

    // Withdraws a request filed by `RequestJoinGuild`. It is found by its guild, not by an id of
    // its own.
    Task<ResponseBase> RequestJoinCancel(int guildId, CancellationToken token) const;
    Task<ResponseBase> JoinCancel(int guildId, CancellationToken token) const {
        return RequestJoinCancel(guildId, token);
    }

    /// `targetPosition` is a `GuildMemberRole`; `Master` hands the guild over.
    Task<ResponseBase> RequestChangePosition(int guildId, int targetCharacterId, int targetPosition,
                                             CancellationToken token) const;
    // All three are ints, so the compiler accepts them in any order: guild, then member, then new
    // role.
    Task<ResponseBase> ChangePosition(int guildId, int targetCharacterId, int targetPosition,
                                      CancellationToken token) const {
        return RequestChangePosition(guildId, targetCharacterId, targetPosition, token);
    }

    // Removes another member. The player's own exit is `RequestLeave`, which takes no target.
    Task<ResponseBase> RequestKickOut(int guildId, int targetCharacterId, CancellationToken token) const;
    Task<ResponseBase> KickOut(int guildId, int targetCharacterId, CancellationToken token) const {
        return RequestKickOut(guildId, targetCharacterId, token);
    }

    // Reads a window of the requests that still wait; the characters chosen from it are what the
    // confirm and reject calls take.
    Task<ResponseGuildJoinListDto> RequestGuildJoinList(int guildId, int start, int length,
                                                        CancellationToken token) const;
    Task<ResponseGuildJoinListDto> GetGuildJoinList(int guildId, int start, int length,
                                                    CancellationToken token) const {
        return RequestGuildJoinList(guildId, start, length, token);
    }

    // Accepts several applicants at once, but one envelope answers for the whole batch. Read the
    // join list again to see who is still waiting.
    Task<ResponseBase> RequestGuildJoinConfirm(int guildId, const std::vector<int>& targetCharacterIds,
                                               CancellationToken token) const;
    Task<ResponseBase> GuildJoinConfirm(int guildId, const std::vector<int>& targetCharacterIds,
                                        CancellationToken token) const {
        return RequestGuildJoinConfirm(guildId, targetCharacterIds, token);
    }

    // Has the same parameters as `RequestGuildJoinConfirm`, so only the method's name separates
    // turning applicants away from letting them in.
    Task<ResponseBase> RequestGuildJoinReject(int guildId, const std::vector<int>& targetCharacterIds,
                                              CancellationToken token) const;
    Task<ResponseBase> GuildJoinReject(int guildId, const std::vector<int>& targetCharacterIds,
                                       CancellationToken token) const {
        return RequestGuildJoinReject(guildId, targetCharacterIds, token);
    }

    Task<ResponseBase> RequestLeave(int guildId, CancellationToken token) const;
    Task<ResponseBase> GuildLeave(int guildId, CancellationToken token) const {
        return RequestLeave(guildId, token);
    }

    // Ends the guild itself, not one membership. Its signature equals that of `RequestLeave`, so
    // the compiler cannot catch a mix-up.
    Task<ResponseBase> RequestDelete(int guildId, CancellationToken token) const;
    Task<ResponseBase> GuildDelete(int guildId, CancellationToken token) const {
        return RequestDelete(guildId, token);
    }
};

}  // namespace ember::vantel
