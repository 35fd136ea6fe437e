#pragma once

#include "sdk/cloud/CloudRequests.h"
#include "sdk/cloud/vip/VipRecords.h"

namespace ember::vantel {

/// The VIP rank with its daily reward, and the starter packages: small shop features that the server keeps.
class VipRequests : public CloudRequests {
public:
    using CloudRequests::CloudRequests;

    Task<ResponseGetVipStatus> RequestGetVipStatus(CancellationToken token) const;
    Task<ResponseGetVipStatus> AsyncGetVipStatus(CancellationToken token) const {
        return RequestGetVipStatus(token);
    }

    Task<ResponseBase> RequestPurchaseVip(CancellationToken token) const;
    Task<ResponseBase> AsyncPostPurchaseVip(CancellationToken token) const {
        return RequestPurchaseVip(token);
    }

    Task<ResponseBase> RequestReceiveVipDailyReward(CancellationToken token) const;
    Task<ResponseBase> AsyncPostReceiveVipDailyReward(CancellationToken token) const {
        return RequestReceiveVipDailyReward(token);
    }

    Task<ResponseBase> RequestPurchaseStarterPackage(int productId, int count, CancellationToken token) const;
};

}  // namespace ember::vantel
