#pragma once

#include "sdk/cloud/CloudRequests.h"
#include "sdk/cloud/bag/BagRecords.h"

namespace ember::vantel {

/// The orb bag: its read, and the expansion steps that the player buys.
class BagRequests : public CloudRequests {
public:
    using CloudRequests::CloudRequests;

    Task<ResponseGetBagList> RequestGetBagList(CancellationToken token) const;
    Task<ResponseGetBagList> GetBagList(CancellationToken token) const { return RequestGetBagList(token); }

    /// `upgradeCount` steps bought at once.
    Task<ResponseBase> RequestBagExpand(int upgradeCount, CancellationToken token) const;
    Task<ResponseBase> BagExpand(int upgradeCount, CancellationToken token) const {
        return RequestBagExpand(upgradeCount, token);
    }
};

}  // namespace ember::vantel
