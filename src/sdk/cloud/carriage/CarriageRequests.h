#pragma once

#include "sdk/cloud/CloudRequests.h"
#include "sdk/cloud/carriage/CarriageRecords.h"

namespace ember::vantel {

/// The character's carriages, which it holds by kind. Equip and unequip name the kind and answer with the
/// bare envelope.
class CarriageRequests : public CloudRequests {
public:
    using CloudRequests::CloudRequests;

    Task<ResponseGetCarriageList> RequestGetCarriageList(CancellationToken token) const;
    Task<ResponseGetCarriageList> GetCarriageList(CancellationToken token) const {
        return RequestGetCarriageList(token);
    }

    /// `level` is the carriage's level before the upgrade.
    Task<ResponseUpgradeCarriage> RequestUpgradeCarriage(int carriageId, int level,
                                                         CancellationToken token) const;
    Task<ResponseUpgradeCarriage> UpgradeCarriage(int CarriageId, int level, CancellationToken token) const {
        return RequestUpgradeCarriage(CarriageId, level, token);
    }

    Task<ResponseBase> RequestEquipCarriage(int carriageId, CancellationToken token) const;
    Task<ResponseBase> EquipCarriage(int CarriageId, CancellationToken token) const {
        return RequestEquipCarriage(CarriageId, token);
    }

    Task<ResponseBase> RequestUnEquipCarriage(int carriageId, CancellationToken token) const;
    Task<ResponseBase> UnEquipCarriage(int CarriageId, CancellationToken token) const {
        return RequestUnEquipCarriage(CarriageId, token);
    }
};

}  // namespace ember::vantel
