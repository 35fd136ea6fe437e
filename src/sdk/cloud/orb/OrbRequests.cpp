/*
 * Builds the orb calls. None of them names its record when it calls the base class helper, so the
 * declared return type decides what the answer is read as. Whether a call is a POST or a PUT
 * differs from one to the next and belongs to the endpoint, as its path does.
 */
#include "sdk/cloud/orb/OrbRequests.h"

namespace ember::vantel {

Task<ResponseGetOrbList> OrbRequests::RequestGetOrbList(CancellationToken token) const {
    return Get(token, "{0}/orb/{1}/");
}

Task<ResponseOrbEnchant> OrbRequests::RequestEnchantOrb(std::vector<int> pkOrbIds,
                                                        CancellationToken token) const {
    // The key takes a list even for a single orb: orb 7 goes out as `[7]`.
    return PostHmac(token, "{0}/orb/{1}/enchant/", {{"orbPkIds", pkOrbIds}});
}

Task<ResponseBase> OrbRequests::RequestEquipOrb(int orbPkId, int equippedObjectType, int equippedObjectId,
                                                int equippedPositionIndex, CancellationToken token) const {
    // The holder is told by its type and one id; `equippedObjectPkId` from the orb record isn't
    // sent.
    return PutHmac(token, "{0}/orb/{1}/equip/",
                   {{"orbPkId", orbPkId},
                    {"equippedObjectType", equippedObjectType},
                    {"equippedObjectId", equippedObjectId},
                    {"equippedPositionIndex", equippedPositionIndex}});
}

Task<ResponseBase> OrbRequests::RequestUnEquipOrb(int orbPkId, CancellationToken token) const {
    return PutHmac(token, "{0}/orb/{1}/unequip/", {{"orbPkId", orbPkId}});
}

Task<ResponseOrbLock> OrbRequests::RequestChangeLockOrb(int orbPkId, CancellationToken token) const {
    // No wanted state is sent, so repeating the call undoes it: an unlocked orb is locked by the
    // first and unlocked again by the second. Take the result from `lockState`.
    return PutHmac(token, "{0}/orb/{1}/lock-state/", {{"orbPkId", orbPkId}});
}

Task<ResponseBase> OrbRequests::RequestDecomposeOrb(int orbPkId, CancellationToken token) const {
    return PostHmac(token, "{0}/orb/{1}/decompose/", {{"orbPkId", orbPkId}});
}

Task<ResponseOrbCrafting> OrbRequests::RequestCraftingOrb(std::vector<int> pkOrbIds,
                                                          CancellationToken token) const {
    return PutHmac(token, "{0}/orb/{1}/crafting/", {{"orbPkIds", pkOrbIds}});
}

Task<ResponseUseOrbScroll> OrbRequests::RequestUseOrbScroll(int key, int orbPkId,
                                                            CancellationToken token) const {
    return PostHmac(token, "{0}/currency/{1}/use/orb-scroll/", {{"key", key}, {"orbPkId", orbPkId}});
}

}  // namespace ember::vantel
