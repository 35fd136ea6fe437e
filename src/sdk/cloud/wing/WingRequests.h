#pragma once

#include "sdk/cloud/CloudRequests.h"
#include "sdk/cloud/wing/WingRecords.h"

namespace ember::vantel {

/// The character's wings and the demon wing. Equip and unequip answer with the bare envelope, and the
/// callers read the list again after a success.
class WingRequests : public CloudRequests {
public:
    using CloudRequests::CloudRequests;

    Task<ResponseGetDemonWing> RequestGetDemonWing(CancellationToken token) const;
    Task<ResponseGetDemonWing> GetDemonWing(CancellationToken token) const {
        return RequestGetDemonWing(token);
    }

    /// Invests without an amount, which the server reads as all that the level still needs.
    Task<ResponseApplyDemonWing> RequestApplyDemonWing(CancellationToken token) const;
    Task<ResponseApplyDemonWing> ApplyDemonWing(CancellationToken token) const {
        return RequestApplyDemonWing(token);
    }

    Task<ResponseApplyDemonWing> RequestPartialApplyDemonWing(int costAmount, CancellationToken token) const;
    Task<ResponseApplyDemonWing> PartialApplyDemonWing(int costAmount, CancellationToken token) const {
        return RequestPartialApplyDemonWing(costAmount, token);
    }

    Task<ResponseGetWingList> RequestGetWingList(CancellationToken token) const;
    Task<ResponseGetWingList> GetWingList(CancellationToken token) const { return RequestGetWingList(token); }

    /// `level` is the wing's level before the upgrade.
    Task<ResponseUpgradeWing> RequestUpgradeWing(int wingId, int level, CancellationToken token) const;
    Task<ResponseUpgradeWing> UpgradeWing(int WingId, int level, CancellationToken token) const {
        return RequestUpgradeWing(WingId, level, token);
    }

    Task<ResponseBase> RequestEquipWing(int wingId, CancellationToken token) const;
    Task<ResponseBase> EquipWing(int WingId, CancellationToken token) const {
        return RequestEquipWing(WingId, token);
    }

    Task<ResponseBase> RequestUnEquipWing(int wingId, CancellationToken token) const;
    Task<ResponseBase> UnEquipWing(int WingId, CancellationToken token) const {
        return RequestUnEquipWing(WingId, token);
    }
};

}  // namespace ember::vantel
