/*
 * Passes each beast demon action to BeastDemonRequests with Token() as the last argument, and
 * returns that request's task unawaited. Arguments are neither checked nor changed, so a failure
 * surfaces where the caller awaits. Two kinds of int id run through the calls, beastDemonId and
 * beastDemonPkId, and they must not be mixed.
 */
#include "session/beast_demon/BeastDemonCalls.h"

#include "sdk/cloud/beast_demon/BeastDemonRequests.h"

namespace ember {

using vantel::BeastDemonRequests;

Task<vantel::ResponseGetBeastDemonList> BeastDemonCalls::AsyncGetBeastDemonList() {
    return Cloud<BeastDemonRequests>().GetBeastDemonList(Token());
}

// Takes a beastDemonId, as crafting pieces does, while equipping, replacing and awakening take a
// beastDemonPkId. Both are ints, so a mix-up compiles.
Task<vantel::ResponseUpgradeBeastDemon> BeastDemonCalls::AsyncUpgradeBeastDemon(int beastDemonId, int level) {
    return Cloud<BeastDemonRequests>().UpgradeBeastDemon(beastDemonId, level, Token());
}

Task<vantel::ResponseBase> BeastDemonCalls::AsyncEquipBeastDemon(int beastDemonPkId) {
    return Cloud<BeastDemonRequests>().EquipBeastDemon(beastDemonPkId, Token());
}

Task<vantel::ResponseBase> BeastDemonCalls::AsyncUnEquipBeastDemon(int beastDemonPkId) {
    return Cloud<BeastDemonRequests>().UnEquipBeastDemon(beastDemonPkId, Token());
}

Task<vantel::ResponseGetBeastDemonCollectionList> BeastDemonCalls::AsyncGetBeastDemonCollectionList() {
    return Cloud<BeastDemonRequests>().GetBeastDemonCollectionList(Token());
}

Task<vantel::ResponseGetBeastDemonCollectionList> BeastDemonCalls::AsyncEnrollBeastDemonCollection(
    int collectionId) {
    return Cloud<BeastDemonRequests>().EnrollBeastDemonCollection(collectionId, Token());
}

Task<vantel::ResponseSummonBeastDemon> BeastDemonCalls::AsyncSummonBeastDemon(int summonType, int count) {
    return Cloud<BeastDemonRequests>().SummonBeastDemon(summonType, count, Token());
}

Task<vantel::ResponsePromoteBeastDemon> BeastDemonCalls::AsyncPromoteBeastDemonGrade(
    int promoteDataId, MaterialPkIds materialPkIdList) {
    // The nesting is kept: {{11, 12}, {13}} goes on as two inner lists, not as three ids in a row.
    return Cloud<BeastDemonRequests>().PromoteBeastDemonGrade(promoteDataId, materialPkIdList, Token());
}

Task<vantel::ResponseBulkPromoteBeastDemon> BeastDemonCalls::AsyncBulkPromoteBeastDemonGrade(
    std::vector<vantel::PromoteMaterialData> bulkPromoteMaterials) {
    // Here the materials come in PromoteMaterialData records, without a separate promoteDataId
    // argument, and the answer has a bulk type of its own.
    return Cloud<BeastDemonRequests>().BulkPromoteBeastDemonGrade(bulkPromoteMaterials, Token());
}

Task<vantel::ResponsePromoteBeastDemon> BeastDemonCalls::AsyncPromoteBeastDemonStarGrade(
    int promoteDataId, MaterialPkIds materialPkIdList) {
    return Cloud<BeastDemonRequests>().PromoteBeastDemonStarGrade(promoteDataId, materialPkIdList, Token());
}

Task<vantel::ResponseReplceBeastDemon> BeastDemonCalls::AsyncReplaceBeastDemon(int beastDemonPkId) {
    return Cloud<BeastDemonRequests>().ReplaceBeastDemon(beastDemonPkId, Token());
}

Task<vantel::BeastDemonawAkeningAbilitySlotDto> BeastDemonCalls::AsyncReplaceBeastDemonAwakening(
    int beastDemonPkId, bool isExtraSlot, int slotNumber) {
    // The flag and the number pick the slot together: number 1 with isExtraSlot true is a
    // different request from number 1 with it false.
    return Cloud<BeastDemonRequests>().ReplaceBeastDemonAwakening(beastDemonPkId, isExtraSlot, slotNumber,
                                                                  Token());
}

Task<vantel::BeastDemonawAkeningAbilitySlotDto> BeastDemonCalls::AsyncAwakeningBeastDemon(int beastDemonPkId,
                                                                                          bool isExtraSlot,
                                                                                          int slotNumber) {
    // Takes the same arguments and gives the same record type as AsyncReplaceBeastDemonAwakening,
    // so only the method called tells the two actions apart.
    return Cloud<BeastDemonRequests>().AwakeningBeastDemon(beastDemonPkId, isExtraSlot, slotNumber, Token());
}

Task<vantel::ResponseBase> BeastDemonCalls::AsyncCraftBeastDemonPiece(int beastDemonId, int craftAmount) {
    return Cloud<BeastDemonRequests>().CraftBeastDemonPiece(beastDemonId, craftAmount, Token());
}

Task<vantel::ResponseBase> BeastDemonCalls::AsyncBeastDemonBagExpand(int upgradeCount) {
    return Cloud<BeastDemonRequests>().BeastDemonBagExpand(upgradeCount, Token());
}

}  // namespace ember
