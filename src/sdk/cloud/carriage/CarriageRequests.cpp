/*
 * Builds the carriage requests: a plain `Get` for the list and `PostHmac` for upgrade, equip and
 * unequip.
 */
#include "sdk/cloud/carriage/CarriageRequests.h"

namespace ember::vantel {

Task<ResponseGetCarriageList> CarriageRequests::RequestGetCarriageList(CancellationToken token) const {
    return Get(token, "{0}/carriage/{1}/");
}

Task<ResponseUpgradeCarriage> CarriageRequests::RequestUpgradeCarriage(int carriageId, int level,
                                                                       CancellationToken token) const {
    // The level sent is the one before the upgrade: to go from 4 to 5, pass 4. Adding one here
    // would misstate the carriage's current level.
    return PostHmac(token, "{0}/carriage/{1}/upgrade/", {{"carriageId", carriageId}, {"level", level}});
}

Task<ResponseBase> CarriageRequests::RequestEquipCarriage(int carriageId, CancellationToken token) const {
    return PostHmac(token, "{0}/carriage/{1}/equip/", {{"carriageId", carriageId}});
}

Task<ResponseBase> CarriageRequests::RequestUnEquipCarriage(int carriageId, CancellationToken token) const {
    return PostHmac(token, "{0}/carriage/{1}/unequip/", {{"carriageId", carriageId}});
}

}  // namespace ember::vantel
