/*
 * Sends the VIP and starter package calls through the inherited Get and PostHmac helpers.
 */
#include "sdk/cloud/vip/VipRequests.h"

namespace ember::vantel {

Task<ResponseGetVipStatus> VipRequests::RequestGetVipStatus(CancellationToken token) const {
    return Get(token, "{0}/vip/{1}");
}

Task<ResponseBase> VipRequests::RequestPurchaseVip(CancellationToken token) const {
    // No body goes along, and the answer type adds no vipLevel, so the new rank takes another
    // RequestGetVipStatus.
    return PostHmac(token, "{0}/vip/{1}/purchase");
}

Task<ResponseBase> VipRequests::RequestReceiveVipDailyReward(CancellationToken token) const {
    return PostHmac(token, "{0}/vip/{1}/receive/daily-reward");
}

Task<ResponseBase> VipRequests::RequestPurchaseStarterPackage(int productId, int count,
                                                              CancellationToken token) const {
    // Starter packages have a path root of their own, outside vip.
    return PostHmac(token, "{0}/starter-package/{1}/purchase", {{"productId", productId}, {"count", count}});
}

}  // namespace ember::vantel
