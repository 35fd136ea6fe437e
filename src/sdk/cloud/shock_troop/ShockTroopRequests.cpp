/*
 * Turns each shock troop action into one HTTP call through the helpers inherited from
 * CloudRequests, and keeps no state between calls. Reads with arguments put them in the query
 * string; changes with arguments carry them in the body. The templates' {0} and {1} get no value
 * here, so query arguments start at {2}. Apart from the storage combine, the posts and patches
 * answer with a bare ResponseBase, so a caller that wants the new troop or storage has to read it
 * again.
 */
#include "sdk/cloud/shock_troop/ShockTroopRequests.h"

#include "engine/json/Fields.h"

namespace ember::vantel {

namespace {

/// Each share goes out as an object of `characterId` and `amount`, in the list's order.
struct DivisionBody {
    // The designated initializers in RequestShockTroopStorageDivision must name the members in
    // this declaration order, or they do not compile.
    int storageId = 0;
    std::vector<UserDivisionData> toDistribute;

    void Describe(Fields& f) { f("storageId", storageId)("toDistribute", toDistribute); }
};

}  // namespace

Task<ResponseMyShockTroopDto> ShockTroopRequests::RequestGetMyShockTroop(CancellationToken token) const {
    return Get(token, "{0}/shock-troop/{1}/");
}

Task<ResponseShockTroopSearchListDto> ShockTroopRequests::RequestGetSearchShockTroopList(
    std::string shockTroopName, int start, int length, CancellationToken token) const {
    // The values after the template fill {2}, {3} and {4} in turn, so their order must match the
    // placeholders. A search for "Wolf" with start 20 and length 10 ends in
    // `search?shockTroopName=Wolf&start=20&length=10`.
    return Get(token, {"{0}/shock-troop/{1}/search?shockTroopName={2}&start={3}&length={4}", shockTroopName,
                       start, length});
}

Task<ResponseBase> ShockTroopRequests::RequestCreateShockTroop(std::string shockTroopName,
                                                               std::vector<int> markIds,
                                                               std::vector<int> colorIds,
                                                               CancellationToken token) const {
    // The quoted keys are what the server reads. They match the parameter names here, but renaming
    // a parameter must leave its key alone.
    return PostHmac(token, "{0}/shock-troop/{1}/create/",
                    {{"shockTroopName", shockTroopName}, {"markIds", markIds}, {"colorIds", colorIds}});
}

Task<ResponseBase> ShockTroopRequests::RequestModifyInfoShockTroop(int shockTroopId, int joinType,
                                                                   std::string notice,
                                                                   CancellationToken token) const {
    // Paths in URLs are case-sensitive and a final slash counts, so the capital in `Info` and the
    // slash belong to the route.
    return PatchHmac(token, "{0}/shock-troop/{1}/modify/Info/",
                     {{"shockTroopId", shockTroopId}, {"joinType", joinType}, {"notice", notice}});
}

Task<ResponseBase> ShockTroopRequests::RequestChangeShockTroopMark(int shockTroopId, std::vector<int> markIds,
                                                                   std::vector<int> colorIds,
                                                                   CancellationToken token) const {
    // Marks and colours travel as two separate lists, whereas a troop record that is read back
    // holds its marks as a list of mark records.
    return PatchHmac(token, "{0}/shock-troop/{1}/modify/mark/",
                     {{"shockTroopId", shockTroopId}, {"markIds", markIds}, {"colorIds", colorIds}});
}

Task<ResponseBase> ShockTroopRequests::RequestChangeShockTroopName(int shockTroopId,
                                                                   std::string shockTroopName,
                                                                   CancellationToken token) const {
    return PatchHmac(token, "{0}/shock-troop/{1}/modify/name/",
                     {{"shockTroopId", shockTroopId}, {"shockTroopName", shockTroopName}});
}

Task<ResponseBase> ShockTroopRequests::RequestJoinShockTroop(int shockTroopId,
                                                             CancellationToken token) const {
    // The same call serves both join types: with JOIN_AUTOMATIC the player gets in at once, with
    // JOIN_BY_REQUEST the try waits for a leader.
    return PostHmac(token, "{0}/shock-troop/{1}/join/try", {{"shockTroopId", shockTroopId}});
}

Task<ResponseBase> ShockTroopRequests::RequestShockTroopJoinCancel(int shockTroopId,
                                                                   CancellationToken token) const {
    return PostHmac(token, "{0}/shock-troop/{1}/join/cancel", {{"shockTroopId", shockTroopId}});
}

Task<ResponseBase> ShockTroopRequests::RequestShockTroopChangePosition(int shockTroopId,
                                                                       int targetCharacterId,
                                                                       int targetPosition,
                                                                       CancellationToken token) const {
    // Both the character and the position are plain ints, so swapped arguments would compile and
    // change the wrong member.
    return PatchHmac(token, "{0}/shock-troop/{1}/modify/position",
                     {{"shockTroopId", shockTroopId},
                      {"targetCharacterId", targetCharacterId},
                      {"targetPosition", targetPosition}});
}

Task<ResponseBase> ShockTroopRequests::RequestShockTroopKickOut(int shockTroopId, int targetCharacterId,
                                                                CancellationToken token) const {
    return PostHmac(token, "{0}/shock-troop/{1}/kick/",
                    {{"shockTroopId", shockTroopId}, {"targetCharacterId", targetCharacterId}});
}

Task<ResponseShockTroopJoinListDto> ShockTroopRequests::RequestShockTroopJoinList(
    int shockTroopId, int start, int length, CancellationToken token) const {
    // Here the troop id takes {2} and moves the paging values to {3} and {4}. Troop 7 from 0 with
    // length 30 gives `shockTroopId=7&start=0&length=30`.
    return Get(token, {"{0}/shock-troop/{1}/join/request?shockTroopId={2}&start={3}&length={4}", shockTroopId,
                       start, length});
}

Task<ResponseBase> ShockTroopRequests::RequestShockTroopJoinConfirm(int shockTroopId,
                                                                    std::vector<int> targetCharacterIds,
                                                                    CancellationToken token) const {
    // A list lets one call settle several requests; a single one goes as a list of one id.
    return PostHmac(token, "{0}/shock-troop/{1}/join/confirm",
                    {{"shockTroopId", shockTroopId}, {"targetCharacterIds", targetCharacterIds}});
}

Task<ResponseBase> ShockTroopRequests::RequestShockTroopJoinReject(int shockTroopId,
                                                                   std::vector<int> targetCharacterIds,
                                                                   CancellationToken token) const {
    return PostHmac(token, "{0}/shock-troop/{1}/join/reject",
                    {{"shockTroopId", shockTroopId}, {"targetCharacterIds", targetCharacterIds}});
}

Task<ResponseBase> ShockTroopRequests::RequestShockTroopLeave(int shockTroopId,
                                                              CancellationToken token) const {
    return PostHmac(token, "{0}/shock-troop/{1}/leave/", {{"shockTroopId", shockTroopId}});
}

Task<ResponseBase> ShockTroopRequests::RequestShockTroopDelete(int shockTroopId,
                                                               CancellationToken token) const {
    return PostHmac(token, "{0}/shock-troop/{1}/delete/", {{"shockTroopId", shockTroopId}});
}

Task<ResponseBase> ShockTroopRequests::RequestShockTroopDefenseOrderModify(std::vector<int> characterIds,
                                                                           CancellationToken token) const {
    // No troop id is sent, unlike the other acts of the leaders; the body holds just the
    // characters, passed on in the caller's order.
    return PostHmac(token, "{0}/shock-troop/{1}/modify/defense-order", {{"characterIds", characterIds}});
}

Task<ResponseShockTroopRankingUnitDto> ShockTroopRequests::RequestGetShockTroopList(
    int start, int stop, CancellationToken token) const {
    // The ranking is bounded by `stop`, not by a length: a page of search results from 20 sends
    // `length=10`, while here the second value is a position in the ranking.
    return GetDeserialize(token, {"{0}/shock-troop/{1}/rank/exp?start={2}&stop={3}", start, stop});
}

Task<ResponseGetShockTroopStorageList> ShockTroopRequests::RequestGetShockTroopStorageList(
    CancellationToken token) const {
    return GetDeserialize(token, "{0}/shock-troop-storage/{1}/");
}

Task<ResponseBase> ShockTroopRequests::RequestShockTroopStorageDivision(
    int storageId, std::vector<UserDivisionData> toDistribute, CancellationToken token) const {
    // DivisionBody stands in for the inline key list because the shares are objects. Entry 7 split
    // as 3 units to character 101 and 2 to 102 sends `storageId` 7 and two objects, 101 with 3 and
    // 102 with 2. The list is moved, so `toDistribute` must not be read after this.
    return PostHmac(token, "{0}/shock-troop-storage/{1}/distribute/",
                    DivisionBody{.storageId = storageId, .toDistribute = std::move(toDistribute)});
}

Task<ResponseGetShockTroopDivisionRecordList> ShockTroopRequests::RequestGetShockTroopDivisionRecordList(
    CancellationToken token) const {
    return GetDeserialize(token, "{0}/shock-troop-storage/{1}/distribution-record");
}

Task<ResponseGetShockTroopStorageList> ShockTroopRequests::RequestShockTroopStorageCombine(
    CancellationToken token) const {
    // Nothing names the entries to combine, so the caller has no say here in which ones are
    // merged.
    return PostHmac(token, "{0}/shock-troop-storage/{1}/combine/");
}

}  // namespace ember::vantel
