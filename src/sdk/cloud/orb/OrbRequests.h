#pragma once

#include <vector>

#include "sdk/cloud/CloudRequests.h"
#include "sdk/cloud/orb/OrbRecords.h"

namespace ember::vantel {

/// The character's orbs, which the server holds: the list, enchant, equip, lock, decompose, crafting and the
/// orb scroll. The game sends one orb at a time and reads the first entry of a list answer.
class OrbRequests : public CloudRequests {
public:
    using CloudRequests::CloudRequests;

    Task<ResponseGetOrbList> RequestGetOrbList(CancellationToken token) const;
    Task<ResponseGetOrbList> GetOrbList(CancellationToken token) const { return RequestGetOrbList(token); }

    Task<ResponseOrbEnchant> RequestEnchantOrb(std::vector<int> pkOrbIds, CancellationToken token) const;
    Task<ResponseOrbEnchant> EnchantOrb(std::vector<int> pkOrbIds, CancellationToken token) const {
        return RequestEnchantOrb(std::move(pkOrbIds), token);
    }

    /// For a beast demon `equippedObjectId` is the owned beast demon's own id, else the holder's kind.
    Task<ResponseBase> RequestEquipOrb(int orbPkId, int equippedObjectType, int equippedObjectId,
                                       int equippedPositionIndex, CancellationToken token) const;
    Task<ResponseBase> EquipOrb(int orbPkId, int equippedObjectType, int equippedObjectId,
                                int equippedPositionIndex, CancellationToken token) const {
        return RequestEquipOrb(orbPkId, equippedObjectType, equippedObjectId, equippedPositionIndex, token);
    }

    Task<ResponseBase> RequestUnEquipOrb(int orbPkId, CancellationToken token) const;
    Task<ResponseBase> UnEquipOrb(int orbPkId, CancellationToken token) const {
        return RequestUnEquipOrb(orbPkId, token);
    }

    /// Flips the lock; the answer tells the state that resulted.
    Task<ResponseOrbLock> RequestChangeLockOrb(int orbPkId, CancellationToken token) const;
    Task<ResponseOrbLock> ChangeLockOrb(int orbPkId, CancellationToken token) const {
        return RequestChangeLockOrb(orbPkId, token);
    }

    Task<ResponseBase> RequestDecomposeOrb(int orbPkId, CancellationToken token) const;
    Task<ResponseBase> DecomposeOrb(int orbPkId, CancellationToken token) const {
        return RequestDecomposeOrb(orbPkId, token);
    }

    Task<ResponseOrbCrafting> RequestCraftingOrb(std::vector<int> pkOrbIds, CancellationToken token) const;
    Task<ResponseOrbCrafting> CraftingOrb(std::vector<int> pkOrbIds, CancellationToken token) const {
        return RequestCraftingOrb(std::move(pkOrbIds), token);
    }

    /// `key` is the scroll's item id.
    Task<ResponseUseOrbScroll> RequestUseOrbScroll(int key, int orbPkId, CancellationToken token) const;
    Task<ResponseUseOrbScroll> UseOrbScroll(int key, int orbPkId, CancellationToken token) const {
        return RequestUseOrbScroll(key, orbPkId, token);
    }
};

}  // namespace ember::vantel
