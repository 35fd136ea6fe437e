/*
 * Groups the requests that list, equip, upgrade, promote, summon and awaken beast demons, on the
 * session taken by the inherited constructors. Some calls answer with a record of their own and
 * others with the plain base record, after which a caller that needs the new state reads it
 * through the list call.
 */
#pragma once

#include <vector>

#include "sdk/cloud/beast_demon/BeastDemonRecords.h"
#include "session/SessionCalls.h"

namespace ember {

/// The player's beast demons on the server.
class BeastDemonCalls : public SessionCalls {
public:
    using SessionCalls::SessionCalls;
    using MaterialPkIds = std::vector<std::vector<int>>;

    Task<vantel::ResponseGetBeastDemonList> AsyncGetBeastDemonList();
    // Keyed by beastDemonId, not by the beastDemonPkId of the equip calls below.
    Task<vantel::ResponseUpgradeBeastDemon> AsyncUpgradeBeastDemon(int beastDemonId, int level);
    Task<vantel::ResponseBase> AsyncEquipBeastDemon(int beastDemonPkId);
    Task<vantel::ResponseBase> AsyncUnEquipBeastDemon(int beastDemonPkId);
    Task<vantel::ResponseGetBeastDemonCollectionList> AsyncGetBeastDemonCollectionList();
    Task<vantel::ResponseGetBeastDemonCollectionList> AsyncEnrollBeastDemonCollection(int collectionId);
    Task<vantel::ResponseSummonBeastDemon> AsyncSummonBeastDemon(int summonType, int count);
    // Each inner list of materialPkIdList stays a group of its own, so callers must build the
    // nesting themselves. The star grade call takes the same shape.
    Task<vantel::ResponsePromoteBeastDemon> AsyncPromoteBeastDemonGrade(int promoteDataId,
                                                                        MaterialPkIds materialPkIdList);
    Task<vantel::ResponseBulkPromoteBeastDemon> AsyncBulkPromoteBeastDemonGrade(
        std::vector<vantel::PromoteMaterialData> bulkPromoteMaterials);
    Task<vantel::ResponsePromoteBeastDemon> AsyncPromoteBeastDemonStarGrade(int promoteDataId,
                                                                            MaterialPkIds materialPkIdList);
    Task<vantel::ResponseReplceBeastDemon> AsyncReplaceBeastDemon(int beastDemonPkId);
    // The bool stands between two ints, and ints convert to bool silently, so swapped arguments
    // would still compile.
    Task<vantel::BeastDemonawAkeningAbilitySlotDto> AsyncReplaceBeastDemonAwakening(int beastDemonPkId,
                                                                                    bool isExtraSlot,
                                                                                    int slotNumber);
    Task<vantel::BeastDemonawAkeningAbilitySlotDto> AsyncAwakeningBeastDemon(int beastDemonPkId,
                                                                             bool isExtraSlot,
                                                                             int slotNumber);
    Task<vantel::ResponseBase> AsyncCraftBeastDemonPiece(int beastDemonId, int craftAmount);
    Task<vantel::ResponseBase> AsyncBeastDemonBagExpand(int upgradeCount);
};

}  // namespace ember
