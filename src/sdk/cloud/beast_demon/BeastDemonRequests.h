/*
 * Declares the beast demon calls in pairs: a `Request...` method that builds the web request, and
 * an inline method without that prefix that forwards to it with the same arguments and returns its
 * task. The inline ones add no check, retry or cached state, so both names of a pair behave alike.
 * The methods are const and the class adds no fields of its own; what a request needs besides its
 * arguments comes from `CloudRequests`, whose constructors are inherited. A change to a signature
 * has to be made in both halves of the pair.
 */
#pragma once

#include <vector>

#include "sdk/cloud/CloudRequests.h"
#include "sdk/cloud/beast_demon/BeastDemonRecords.h"

namespace ember::vantel {

/// The character's beast demons: each whole one has its own `pkId`, pieces are stacks of a kind. Equip,
/// unequip, piece crafts and bag expansions answer with the bare envelope, and the callers read the list
/// again.
class BeastDemonRequests : public CloudRequests {
public:
    using CloudRequests::CloudRequests;
    /// The promoted beast demon's `pkId`, then those of its materials.
    using MaterialPkIds = std::vector<std::vector<int>>;

    Task<ResponseGetBeastDemonList> RequestGetBeastDemonList(CancellationToken token) const;
    // Returns the task itself without awaiting it, so the result or error reaches the caller just
    // as the `Request...` method delivers it. The other forwarding methods do the same.
    Task<ResponseGetBeastDemonList> GetBeastDemonList(CancellationToken token) const {
        return RequestGetBeastDemonList(token);
    }

    // Takes `beastDemonId`, as the piece craft does, while equip, replace and the awakening calls
    // take `beastDemonPkId`. Both are plain ints, so passing the wrong kind of id compiles.
    Task<ResponseUpgradeBeastDemon> RequestUpgradeBeastDemon(int beastDemonId, int level,
                                                             CancellationToken token) const;
    // The parameter's capital letter has no effect on the request, since the body key is set in
    // `RequestUpgradeBeastDemon`.
    Task<ResponseUpgradeBeastDemon> UpgradeBeastDemon(int BeastDemonId, int level,
                                                      CancellationToken token) const {
        return RequestUpgradeBeastDemon(BeastDemonId, level, token);
    }

    // The id must be the `pkId` of one whole beast demon. Two of the same kind have different
    // `pkId` values, so the kind would not tell which one to equip.
    Task<ResponseBase> RequestEquipBeastDemon(int beastDemonPkId, CancellationToken token) const;
    Task<ResponseBase> EquipBeastDemon(int beastDemonPkId, CancellationToken token) const {
        return RequestEquipBeastDemon(beastDemonPkId, token);
    }

    // The answer has the same bare type as that of equip, so it doesn't tell what is equipped
    // afterwards.
    Task<ResponseBase> RequestUnEquipBeastDemon(int beastDemonPkId, CancellationToken token) const;
    Task<ResponseBase> UnEquipBeastDemon(int beastDemonPkId, CancellationToken token) const {
        return RequestUnEquipBeastDemon(beastDemonPkId, token);
    }

    Task<ResponseGetBeastDemonCollectionList> RequestGetBeastDemonCollectionList(
        CancellationToken token) const;
    Task<ResponseGetBeastDemonCollectionList> GetBeastDemonCollectionList(CancellationToken token) const {
        return RequestGetBeastDemonCollectionList(token);
    }

    // Answers with the same record type as the collection read, so a caller can handle both
    // answers with the same code.
    Task<ResponseGetBeastDemonCollectionList> RequestEnrollBeastDemonCollection(
        int collectionId, CancellationToken token) const;
    Task<ResponseGetBeastDemonCollectionList> EnrollBeastDemonCollection(int collectionId,
                                                                         CancellationToken token) const {
        return RequestEnrollBeastDemonCollection(collectionId, token);
    }

    /// `summonType` 0 is the daily basic summon, 1 the one paid with tickets; `count` draws.
    Task<ResponseSummonBeastDemon> RequestSummonBeastDemon(int summonType, int count,
                                                           CancellationToken token) const;
    // Keep the order of the two ints. `SummonBeastDemon(1, 10, token)` asks for ten draws paid
    // with tickets, while the swapped call `(10, 1, token)` also compiles and asks for one draw of
    // type 10.
    Task<ResponseSummonBeastDemon> SummonBeastDemon(int summonType, int count,
                                                    CancellationToken token) const {
        return RequestSummonBeastDemon(summonType, count, token);
    }

    // The nested list is taken by const reference and goes into the body in its given shape,
    // without being flattened, sorted or cleared of duplicates.
    Task<ResponsePromoteBeastDemon> RequestPromoteBeastDemonGrade(int promoteDataId,
                                                                  const MaterialPkIds& materialPkIdList,
                                                                  CancellationToken token) const;
    Task<ResponsePromoteBeastDemon> PromoteBeastDemonGrade(int promoteDataId,
                                                           const MaterialPkIds& materialPkIdList,
                                                           CancellationToken token) const {
        return RequestPromoteBeastDemonGrade(promoteDataId, materialPkIdList, token);
    }

    // Unlike the single promotions, this takes no separate `promoteDataId`; whatever describes a
    // promotion has to be inside its `PromoteMaterialData` entry.
    Task<ResponseBulkPromoteBeastDemon> RequestBulkPromoteBeastDemonGrade(
        const std::vector<PromoteMaterialData>& bulkPromoteMaterials, CancellationToken token) const;
    Task<ResponseBulkPromoteBeastDemon> BulkPromoteBeastDemonGrade(
        const std::vector<PromoteMaterialData>& bulkPromoteMaterials, CancellationToken token) const {
        return RequestBulkPromoteBeastDemonGrade(bulkPromoteMaterials, token);
    }

    // Has the same parameters and answer type as `RequestPromoteBeastDemonGrade`, so the compiler
    // won't notice if one is called in place of the other.
    Task<ResponsePromoteBeastDemon> RequestPromoteBeastDemonStarGrade(int promoteDataId,
                                                                      const MaterialPkIds& materialPkIdList,
                                                                      CancellationToken token) const;
    Task<ResponsePromoteBeastDemon> PromoteBeastDemonStarGrade(int promoteDataId,
                                                               const MaterialPkIds& materialPkIdList,
                                                               CancellationToken token) const {
        return RequestPromoteBeastDemonStarGrade(promoteDataId, materialPkIdList, token);
    }

    // Acts on a beast demon by its `pkId` alone. The replacement of a slot's ability is a separate
    // request, `RequestReplaceBeastDemonAwakening`.
    Task<ResponseReplceBeastDemon> RequestReplaceBeastDemon(int beastDemonPkId,
                                                            CancellationToken token) const;
    Task<ResponseReplceBeastDemon> ReplaceBeastDemon(int beastDemonPkId, CancellationToken token) const {
        return RequestReplaceBeastDemon(beastDemonPkId, token);
    }

    /// Puts the slot's candidate ability in effect.
    Task<BeastDemonawAkeningAbilitySlotDto> RequestReplaceBeastDemonAwakening(int beastDemonPkId,
                                                                              bool isExtraSlot,
                                                                              int slotNumber,
                                                                              CancellationToken token) const;
    // Comes after `AwakeningBeastDemon` for the same slot, since that call rolls the candidate
    // which this one puts in effect. Pass the same three values to both, or the request names
    // another slot.
    Task<BeastDemonawAkeningAbilitySlotDto> ReplaceBeastDemonAwakening(int beastDemonPkId, bool isExtraSlot,
                                                                       int slotNumber,
                                                                       CancellationToken token) const {
        return RequestReplaceBeastDemonAwakening(beastDemonPkId, isExtraSlot, slotNumber, token);
    }

    /// Rolls a candidate ability for the slot.
    Task<BeastDemonawAkeningAbilitySlotDto> RequestAwakeningBeastDemon(int beastDemonPkId, bool isExtraSlot,
                                                                       int slotNumber,
                                                                       CancellationToken token) const;
    // Mind the order of the last two values: bool and int convert to each other silently. With
    // `(7, 2, false, token)` the 2 becomes true and the false becomes slot 0, so the request names
    // extra slot 0 and not ordinary slot 2.
    Task<BeastDemonawAkeningAbilitySlotDto> AwakeningBeastDemon(int beastDemonPkId, bool isExtraSlot,
                                                                int slotNumber,
                                                                CancellationToken token) const {
        return RequestAwakeningBeastDemon(beastDemonPkId, isExtraSlot, slotNumber, token);
    }

    /// `craftAmount` whole beast demons from the pieces of kind `beastDemonId`.
    Task<ResponseBase> RequestCraftBeastDemonPiece(int beastDemonId, int craftAmount,
                                                   CancellationToken token) const;
    // The amount counts finished beast demons and not the pieces spent: 3 asks for three of them,
    // whatever number of pieces each one costs.
    Task<ResponseBase> CraftBeastDemonPiece(int beastDemonId, int craftAmount,
                                            CancellationToken token) const {
        return RequestCraftBeastDemonPiece(beastDemonId, craftAmount, token);
    }

    // The answer carries no new bag size, so a caller can't take it from the returned record.
    Task<ResponseBase> RequestBeastDemonBagExpand(int upgradeCount, CancellationToken token) const;
    Task<ResponseBase> BeastDemonBagExpand(int upgradeCount, CancellationToken token) const {
        return RequestBeastDemonBagExpand(upgradeCount, token);
    }
};

}  // namespace ember::vantel
