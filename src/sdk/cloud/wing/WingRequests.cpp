/*
 * Turns each wing and demon wing action into one HTTP call, GET for reading and an HMAC post for
 * changes. The return type of each method decides which record the answer is read into, as the
 * helpers are given no other hint of it.
 */
#include "sdk/cloud/wing/WingRequests.h"

namespace ember::vantel {

Task<ResponseGetDemonWing> WingRequests::RequestGetDemonWing(CancellationToken token) const {
    // Unlike the VIP paths, the paths here end in a slash, which makes a different URL, so keep
    // it.
    return Get(token, "{0}/demon-wing/{1}/");
}

Task<ResponseApplyDemonWing> WingRequests::RequestApplyDemonWing(CancellationToken token) const {
    return PostHmac(token, "{0}/demon-wing/{1}/apply/");
}

Task<ResponseApplyDemonWing> WingRequests::RequestPartialApplyDemonWing(int costAmount,
                                                                        CancellationToken token) const {
    return PostHmac(token, "{0}/demon-wing/{1}/partial-apply/", {{"costAmount", costAmount}});
}

Task<ResponseGetWingList> WingRequests::RequestGetWingList(CancellationToken token) const {
    return Get(token, "{0}/wing/{1}/");
}

Task<ResponseUpgradeWing> WingRequests::RequestUpgradeWing(int wingId, int level,
                                                           CancellationToken token) const {
    // Upgrading wing 3 while it stands at level 4 sends level 4.
    return PostHmac(token, "{0}/wing/{1}/upgrade/", {{"wingId", wingId}, {"level", level}});
}

Task<ResponseBase> WingRequests::RequestEquipWing(int wingId, CancellationToken token) const {
    return PostHmac(token, "{0}/wing/{1}/equip/", {{"wingId", wingId}});
}

Task<ResponseBase> WingRequests::RequestUnEquipWing(int wingId, CancellationToken token) const {
    return PostHmac(token, "{0}/wing/{1}/unequip/", {{"wingId", wingId}});
}

}  // namespace ember::vantel
