#pragma once

#include "sdk/cloud/vip/VipRecords.h"
#include "session/SessionCalls.h"

namespace ember {

/// The VIP rank with its daily reward, and the starter package, which the server sells.
class VipCalls : public SessionCalls {
public:
    using SessionCalls::SessionCalls;

    Task<vantel::ResponseGetVipStatus> AsyncGetVipStatus();
    Task<vantel::ResponseBase> AsyncPostPurchaseVip();
    Task<vantel::ResponseBase> AsyncPostReceiveVipDailyReward();

    /// The package popup has spent the price already, and buys one.
    Task<vantel::ResponseBase> AsyncPurchaseStarterPackage(int productId, int count);
};

}  // namespace ember
