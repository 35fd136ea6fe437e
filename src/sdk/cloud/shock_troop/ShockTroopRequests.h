/*
 * Gives game code one object for the shock troop calls, on top of the constructors and helpers of
 * CloudRequests. Every action comes as a pair: a Request method that does the call, and an inline
 * method with a shorter or `Get` name that passes its arguments on and returns the same Task. The
 * inline half adds no check, cache or retry, so a change to a route or body belongs in the Request
 * half. A changed signature has to be carried through both.
 */
#pragma once

#include <string>
#include <vector>

#include "sdk/cloud/CloudRequests.h"
#include "sdk/cloud/shock_troop/ShockTroopRecords.h"

namespace ember::vantel {

/// The shock troops: the player's own, search and founding, joining by try or request, the leaders' acts on
/// members and requests, leaving and deleting, the defence order, the storage and the experience ranking.
class ShockTroopRequests : public CloudRequests {
public:
    using CloudRequests::CloudRequests;

    Task<ResponseMyShockTroopDto> RequestGetMyShockTroop(CancellationToken token) const;
    // Either name starts its own request; calling both asks the server twice.
    Task<ResponseMyShockTroopDto> GetMyShockTroop(CancellationToken token) const {
        return RequestGetMyShockTroop(token);
    }

    // The answer's list is optional, so test it before walking it; an absent list and an empty one
    // are different results.
    Task<ResponseShockTroopSearchListDto> RequestGetSearchShockTroopList(std::string shockTroopName,
                                                                         int start, int length,
                                                                         CancellationToken token) const;
    Task<ResponseShockTroopSearchListDto> GetSearchShockTroopList(std::string shockTroopName, int start,
                                                                  int length, CancellationToken token) const {
        // Text and lists are taken by value and moved on, which spares a second copy; the ints and
        // the token are simply passed.
        return RequestGetSearchShockTroopList(std::move(shockTroopName), start, length, token);
    }

    // The answer does not carry the new troop or its id. Read the player's own troop afterwards to
    // learn them.
    Task<ResponseBase> RequestCreateShockTroop(std::string shockTroopName, std::vector<int> markIds,
                                               std::vector<int> colorIds, CancellationToken token) const;
    Task<ResponseBase> CreateShockTroop(std::string shockTroopName, std::vector<int> markIds,
                                        std::vector<int> colorIds, CancellationToken token) const {
        return RequestCreateShockTroop(std::move(shockTroopName), std::move(markIds), std::move(colorIds),
                                       token);
    }

    // Join type and notice are sent together, so a caller that changes one must pass the current
    // value of the other. `joinType` takes ShockTroopUnitDto::JOIN_AUTOMATIC, 0, or
    // JOIN_BY_REQUEST, 1.
    Task<ResponseBase> RequestModifyInfoShockTroop(int shockTroopId, int joinType, std::string notice,
                                                   CancellationToken token) const;
    Task<ResponseBase> ModifyInfoShockTroop(int shockTroopId, int joinType, std::string notice,
                                            CancellationToken token) const {
        return RequestModifyInfoShockTroop(shockTroopId, joinType, std::move(notice), token);
    }

    // Sends the whole set of marks and colours given, with no way to name a single layer. To
    // recolour one layer, pass the others again as they are.
    Task<ResponseBase> RequestChangeShockTroopMark(int shockTroopId, std::vector<int> markIds,
                                                   std::vector<int> colorIds, CancellationToken token) const;
    Task<ResponseBase> ChangeShockTroopMark(int shockTroopId, std::vector<int> markIds,
                                            std::vector<int> colorIds, CancellationToken token) const {
        return RequestChangeShockTroopMark(shockTroopId, std::move(markIds), std::move(colorIds), token);
    }

    // The name has a call of its own; RequestModifyInfoShockTroop cannot change it.
    Task<ResponseBase> RequestChangeShockTroopName(int shockTroopId, std::string shockTroopName,
                                                   CancellationToken token) const;
    Task<ResponseBase> ChangeShockTroopName(int shockTroopId, std::string shockTroopName,
                                            CancellationToken token) const {
        return RequestChangeShockTroopName(shockTroopId, std::move(shockTroopName), token);
    }

    // The returned type is the same whether the player got in or now waits, so read the player's
    // own troop to tell the two apart.
    Task<ResponseBase> RequestJoinShockTroop(int shockTroopId, CancellationToken token) const;
    Task<ResponseBase> JoinShockTroop(int shockTroopId, CancellationToken token) const {
        return RequestJoinShockTroop(shockTroopId, token);
    }

    // Takes back a join try by troop, so a player with several open tries cancels them one by one.
    Task<ResponseBase> RequestShockTroopJoinCancel(int shockTroopId, CancellationToken token) const;
    Task<ResponseBase> ShockTroopJoinCancel(int shockTroopId, CancellationToken token) const {
        return RequestShockTroopJoinCancel(shockTroopId, token);
    }

    // The position is passed on as a bare number with no range check on this side.
    Task<ResponseBase> RequestShockTroopChangePosition(int shockTroopId, int targetCharacterId,
                                                       int targetPosition, CancellationToken token) const;
    Task<ResponseBase> ShockTroopChangePosition(int shockTroopId, int targetCharacterId, int targetPosition,
                                                CancellationToken token) const {
        return RequestShockTroopChangePosition(shockTroopId, targetCharacterId, targetPosition, token);
    }

    // Removes another character by id; a player who goes of their own accord uses
    // RequestShockTroopLeave, which names no character.
    Task<ResponseBase> RequestShockTroopKickOut(int shockTroopId, int targetCharacterId,
                                                CancellationToken token) const;
    Task<ResponseBase> ShockTroopKickOut(int shockTroopId, int targetCharacterId,
                                         CancellationToken token) const {
        return RequestShockTroopKickOut(shockTroopId, targetCharacterId, token);
    }

    // Pages through the characters that wait to join. Their ids are what the confirm and reject
    // calls take, so this read comes first.
    Task<ResponseShockTroopJoinListDto> RequestShockTroopJoinList(int shockTroopId, int start, int length,
                                                                  CancellationToken token) const;
    Task<ResponseShockTroopJoinListDto> GetShockTroopJoinList(int shockTroopId, int start, int length,
                                                              CancellationToken token) const {
        return RequestShockTroopJoinList(shockTroopId, start, length, token);
    }

    // Confirm and reject have the same parameters and differ just in the route, so a mix-up
    // compiles without a warning.
    Task<ResponseBase> RequestShockTroopJoinConfirm(int shockTroopId, std::vector<int> targetCharacterIds,
                                                    CancellationToken token) const;
    Task<ResponseBase> ShockTroopJoinConfirm(int shockTroopId, std::vector<int> targetCharacterIds,
                                             CancellationToken token) const {
        return RequestShockTroopJoinConfirm(shockTroopId, std::move(targetCharacterIds), token);
    }

    Task<ResponseBase> RequestShockTroopJoinReject(int shockTroopId, std::vector<int> targetCharacterIds,
                                                   CancellationToken token) const;
    Task<ResponseBase> ShockTroopJoinReject(int shockTroopId, std::vector<int> targetCharacterIds,
                                            CancellationToken token) const {
        return RequestShockTroopJoinReject(shockTroopId, std::move(targetCharacterIds), token);
    }

    // Ends the player's own membership, whereas RequestShockTroopDelete ends the troop for all its
    // members. Both take only the troop id.
    Task<ResponseBase> RequestShockTroopLeave(int shockTroopId, CancellationToken token) const;
    Task<ResponseBase> ShockTroopLeave(int shockTroopId, CancellationToken token) const {
        return RequestShockTroopLeave(shockTroopId, token);
    }

    Task<ResponseBase> RequestShockTroopDelete(int shockTroopId, CancellationToken token) const;
    Task<ResponseBase> ShockTroopDelete(int shockTroopId, CancellationToken token) const {
        return RequestShockTroopDelete(shockTroopId, token);
    }

    // Takes the full order as one list; there is no call to move a single character. Keep the list
    // in the order wanted, since it is not sorted on the way.
    Task<ResponseBase> RequestShockTroopDefenseOrderModify(std::vector<int> characterIds,
                                                           CancellationToken token) const;
    Task<ResponseBase> ShockTroopDefenseOrderModify(std::vector<int> characterIds,
                                                    CancellationToken token) const {
        return RequestShockTroopDefenseOrderModify(std::move(characterIds), token);
    }

    // The storage and the ranking

    Task<ResponseShockTroopRankingUnitDto> RequestGetShockTroopList(int start, int stop,
                                                                    CancellationToken token) const;
    // Despite the name, this gives ranking rows and not troop records: a row has rank, score and
    // member counts, but no member list or notice.
    Task<ResponseShockTroopRankingUnitDto> GetShockTroopList(int start, int stop,
                                                             CancellationToken token) const {
        return RequestGetShockTroopList(start, stop, token);
    }

    // The answer also carries `combineCount` and `maxCombineCount`, so one read serves both the
    // entries and the combine counter.
    Task<ResponseGetShockTroopStorageList> RequestGetShockTroopStorageList(CancellationToken token) const;
    Task<ResponseGetShockTroopStorageList> GetShockTroopStorageList(CancellationToken token) const {
        return RequestGetShockTroopStorageList(token);
    }

    // Hands out one storage entry per call. Each share pairs a character with an amount, and the
    // amounts are not added up or compared with the entry here.
    Task<ResponseBase> RequestShockTroopStorageDivision(int storageId,
                                                        std::vector<UserDivisionData> toDistribute,
                                                        CancellationToken token) const;
    Task<ResponseBase> ShockTroopStorageDivision(int storageId, std::vector<UserDivisionData> toDistribute,
                                                 CancellationToken token) const {
        return RequestShockTroopStorageDivision(storageId, std::move(toDistribute), token);
    }

    Task<ResponseGetShockTroopDivisionRecordList> RequestGetShockTroopDivisionRecordList(
        CancellationToken token) const;
    // Takes no range, unlike the ranking and the join list, so the caller cannot ask for a part of
    // the records.
    Task<ResponseGetShockTroopDivisionRecordList> GetShockTroopDivisionRecordList(
        CancellationToken token) const {
        return RequestGetShockTroopDivisionRecordList(token);
    }

    // Answers with the storage after the combine, so the screen can redraw from this result
    // without another read.
    Task<ResponseGetShockTroopStorageList> RequestShockTroopStorageCombine(CancellationToken token) const;
    Task<ResponseGetShockTroopStorageList> ShockTroopStorageCombine(CancellationToken token) const {
        return RequestShockTroopStorageCombine(token);
    }
};

}  // namespace ember::vantel
