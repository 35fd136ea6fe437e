/*
 * Passes each VIP or starter package call on to `VipRequests` with the session's token added last,
 * and returns the request's own task without awaiting it.
 */
#include "session/vip/VipCalls.h"

#include "sdk/cloud/vip/VipRequests.h"

namespace ember {

using vantel::ResponseBase;
using vantel::VipRequests;

Task<vantel::ResponseGetVipStatus> VipCalls::AsyncGetVipStatus() {
    return Cloud<VipRequests>().AsyncGetVipStatus(Token());
}

Task<ResponseBase> VipCalls::AsyncPostPurchaseVip() {
    return Cloud<VipRequests>().AsyncPostPurchaseVip(Token());
}

Task<ResponseBase> VipCalls::AsyncPostReceiveVipDailyReward() {
    return Cloud<VipRequests>().AsyncPostReceiveVipDailyReward(Token());
}

// Both parameters are ints, so swapping the product id and the count would still compile.
Task<ResponseBase> VipCalls::AsyncPurchaseStarterPackage(int productId, int count) {
    return Cloud<VipRequests>().RequestPurchaseStarterPackage(productId, count, Token());
}

}  // namespace ember
