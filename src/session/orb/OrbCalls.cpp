/*
 * Forwards the player's orb and bag actions to the cloud, each as a single request with the
 * session's token. No method here is a coroutine: each returns the client's task as it is, so
 * errors and response codes reach the caller untouched. Nothing is kept between calls, so a caller
 * that shows orbs must apply the answers itself.
 */
#include "session/orb/OrbCalls.h"

#include "sdk/cloud/bag/BagRequests.h"
#include "sdk/cloud/orb/OrbRequests.h"

namespace ember {

Task<vantel::ResponseGetOrbList> OrbCalls::AsyncGetOrbList() {
    return Cloud<vantel::OrbRequests>().GetOrbList(Token());
}

// The id list is taken by value and moved into the request, so the caller's own vector stays
// intact unless it was moved in.
Task<vantel::ResponseOrbEnchant> OrbCalls::AsyncEnchantOrb(std::vector<int> pkOrbIds) {
    return Cloud<vantel::OrbRequests>().EnchantOrb(std::move(pkOrbIds), Token());
}

Task<vantel::ResponseBase> OrbCalls::AsyncEquipOrb(int orbPkId, int equippedObjectType, int equippedObjectId,
                                                   int equippedPositionIndex) {
    return Cloud<vantel::OrbRequests>().EquipOrb(orbPkId, equippedObjectType, equippedObjectId,
                                                 equippedPositionIndex, Token());
}

Task<vantel::ResponseBase> OrbCalls::AsyncUnEquipOrb(int orbPkId) {
    return Cloud<vantel::OrbRequests>().UnEquipOrb(orbPkId, Token());
}

Task<vantel::ResponseOrbLock> OrbCalls::AsyncChangeLockOrb(int orbPkId) {
    return Cloud<vantel::OrbRequests>().ChangeLockOrb(orbPkId, Token());
}

Task<vantel::ResponseBase> OrbCalls::AsyncDecomposeOrb(int orbPkId) {
    return Cloud<vantel::OrbRequests>().DecomposeOrb(orbPkId, Token());
}

Task<vantel::ResponseOrbCrafting> OrbCalls::AsyncCraftingOrb(std::vector<int> pkOrbIds) {
    return Cloud<vantel::OrbRequests>().CraftingOrb(std::move(pkOrbIds), Token());
}

// The bag has requests of its own, apart from those of the orbs, though both are offered by this
// one class.
Task<vantel::ResponseGetBagList> OrbCalls::AsyncGetBagList() {
    return Cloud<vantel::BagRequests>().GetBagList(Token());
}

Task<vantel::ResponseBase> OrbCalls::AsyncBagExpand(int upgradeCount) {
    return Cloud<vantel::BagRequests>().BagExpand(upgradeCount, Token());
}

Task<vantel::ResponseUseOrbScroll> OrbCalls::AsyncUseOrbScroll(int key, int orbPkId) {
    return Cloud<vantel::OrbRequests>().UseOrbScroll(key, orbPkId, Token());
}

}  // namespace ember
