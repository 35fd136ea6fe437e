/*
 * Builds the web requests for beast demons. Each method picks a path template and the body fields
 * and hands them to a helper inherited from `CloudRequests`: `Get` for the two list reads,
 * `PostHmac` for all the rest. The helper's result is returned at once and converts to the
 * declared `Task` type, so that return type decides which record the caller receives. The
 * templates leave `{0}` and `{1}` open, and no method here passes values for them.
 */
#include "sdk/cloud/beast_demon/BeastDemonRequests.h"

namespace ember::vantel {

Task<ResponseGetBeastDemonList> BeastDemonRequests::RequestGetBeastDemonList(CancellationToken token) const {
    return Get(token, "{0}/beast-demon/{1}/");
}

Task<ResponseUpgradeBeastDemon> BeastDemonRequests::RequestUpgradeBeastDemon(int beastDemonId, int level,
                                                                             CancellationToken token) const {
    // The keys are plain text that the compiler can't check against the server, so renaming a C++
    // parameter must leave the quoted key as it is.
    return PostHmac(token, "{0}/beast-demon/{1}/upgrade/",
                    {{"beastDemonId", beastDemonId}, {"level", level}});
}

Task<ResponseBase> BeastDemonRequests::RequestEquipBeastDemon(int beastDemonPkId,
                                                              CancellationToken token) const {
    return PostHmac(token, "{0}/beast-demon/{1}/equip/", {{"beastDemonPkId", beastDemonPkId}});
}

Task<ResponseBase> BeastDemonRequests::RequestUnEquipBeastDemon(int beastDemonPkId,
                                                                CancellationToken token) const {
    // Unequip names the beast demon as equip does, so the caller has to know the `pkId` of the one
    // to take off.
    return PostHmac(token, "{0}/beast-demon/{1}/unequip/", {{"beastDemonPkId", beastDemonPkId}});
}

Task<ResponseGetBeastDemonCollectionList> BeastDemonRequests::RequestGetBeastDemonCollectionList(
    CancellationToken token) const {
    // This path ends without a slash while the list read ends with one. A URL with the slash and
    // one without are different paths, so don't even them out.
    return Get(token, "{0}/beast-demon/{1}/collection");
}

Task<ResponseGetBeastDemonCollectionList> BeastDemonRequests::RequestEnrollBeastDemonCollection(
    int collectionId, CancellationToken token) const {
    return PostHmac(token, "{0}/beast-demon/{1}/collection/enroll", {{"collectionId", collectionId}});
}

Task<ResponseSummonBeastDemon> BeastDemonRequests::RequestSummonBeastDemon(int summonType, int count,
                                                                           CancellationToken token) const {
    return PostHmac(token, "{0}/beast-demon/{1}/summon", {{"summonType", summonType}, {"count", count}});
}

Task<ResponsePromoteBeastDemon> BeastDemonRequests::RequestPromoteBeastDemonGrade(
    int promoteDataId, const MaterialPkIds& materialPkIdList, CancellationToken token) const {
    // The star-grade promotion sends the same two fields, so the path alone tells the two apart.
    // With the wrong path the body would still be well formed.
    return PostHmac(token, "{0}/beast-demon/{1}/promote/grade",
                    {{"promoteDataId", promoteDataId}, {"materialPkIdList", materialPkIdList}});
}

Task<ResponseBulkPromoteBeastDemon> BeastDemonRequests::RequestBulkPromoteBeastDemonGrade(
    const std::vector<PromoteMaterialData>& bulkPromoteMaterials, CancellationToken token) const {
    // The whole vector goes out under one key in one request, so there is one answer for the batch
    // and not one for each entry. An empty vector is not held back here.
    return PostHmac(token, "{0}/beast-demon/{1}/promote/grade/bulk",
                    {{"bulkPromoteMaterials", bulkPromoteMaterials}});
}

Task<ResponsePromoteBeastDemon> BeastDemonRequests::RequestPromoteBeastDemonStarGrade(
    int promoteDataId, const MaterialPkIds& materialPkIdList, CancellationToken token) const {
    return PostHmac(token, "{0}/beast-demon/{1}/promote/star-grade",
                    {{"promoteDataId", promoteDataId}, {"materialPkIdList", materialPkIdList}});
}

Task<ResponseReplceBeastDemon> BeastDemonRequests::RequestReplaceBeastDemon(int beastDemonPkId,
                                                                            CancellationToken token) const {
    return PostHmac(token, "{0}/beast-demon/{1}/replace/", {{"beastDemonPkId", beastDemonPkId}});
}

Task<BeastDemonawAkeningAbilitySlotDto> BeastDemonRequests::RequestReplaceBeastDemonAwakening(
    int beastDemonPkId, bool isExtraSlot, int slotNumber, CancellationToken token) const {
    // The body equals that of the awakening request; only the last path segment differs, `replace`
    // here and `awakening` there.
    return PostHmac(
        token, "{0}/beast-demon/{1}/ability/replace",
        {{"beastDemonPkId", beastDemonPkId}, {"isExtraSlot", isExtraSlot}, {"slotNumber", slotNumber}});
}

Task<BeastDemonawAkeningAbilitySlotDto> BeastDemonRequests::RequestAwakeningBeastDemon(
    int beastDemonPkId, bool isExtraSlot, int slotNumber, CancellationToken token) const {
    return PostHmac(
        token, "{0}/beast-demon/{1}/ability/awakening",
        {{"beastDemonPkId", beastDemonPkId}, {"isExtraSlot", isExtraSlot}, {"slotNumber", slotNumber}});
}

Task<ResponseBase> BeastDemonRequests::RequestCraftBeastDemonPiece(int beastDemonId, int craftAmount,
                                                                   CancellationToken token) const {
    // `craftAmount` is passed on as given, so a zero or negative amount is not stopped here.
    return PostHmac(token, "{0}/beast-demon/{1}/craft/piece",
                    {{"beastDemonId", beastDemonId}, {"craftAmount", craftAmount}});
}

Task<ResponseBase> BeastDemonRequests::RequestBeastDemonBagExpand(int upgradeCount,
                                                                  CancellationToken token) const {
    return PostHmac(token, "{0}/beast-demon/{1}/bag/expand/", {{"upgradeCount", upgradeCount}});
}

}  // namespace ember::vantel
