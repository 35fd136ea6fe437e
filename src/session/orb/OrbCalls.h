/*
 * Declares the calls that read and change the player's orbs and their bag on the server. The class
 * adds no state to its base, and each call returns a task that carries the server's answer.
 */
#pragma once

#include <vector>

#include "sdk/cloud/bag/BagRecords.h"
#include "sdk/cloud/orb/OrbRecords.h"
#include "session/SessionCalls.h"

namespace ember {

/// The player's orbs and the orb bag on the server.
class OrbCalls : public SessionCalls {
public:
    using SessionCalls::SessionCalls;

    Task<vantel::ResponseGetOrbList> AsyncGetOrbList();
    Task<vantel::ResponseOrbEnchant> AsyncEnchantOrb(std::vector<int> pkOrbIds);
    Task<vantel::ResponseBase> AsyncEquipOrb(int orbPkId, int equippedObjectType, int equippedObjectId,
                                             int equippedPositionIndex);
    // Needs only the orb, not the object or position it sits in, unlike the equip call.
    Task<vantel::ResponseBase> AsyncUnEquipOrb(int orbPkId);
    Task<vantel::ResponseOrbLock> AsyncChangeLockOrb(int orbPkId);
    Task<vantel::ResponseBase> AsyncDecomposeOrb(int orbPkId);
    Task<vantel::ResponseOrbCrafting> AsyncCraftingOrb(std::vector<int> pkOrbIds);
    Task<vantel::ResponseGetBagList> AsyncGetBagList();
    Task<vantel::ResponseBase> AsyncBagExpand(int upgradeCount);
    Task<vantel::ResponseUseOrbScroll> AsyncUseOrbScroll(int key, int orbPkId);
};

}  // namespace ember
