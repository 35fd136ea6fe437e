#pragma once

#include <vector>

#include "sdk/cloud/CloudRequests.h"
#include "sdk/cloud/soul/SoulRecords.h"

namespace ember::vantel {

/// The character's souls and the demon deal. Equip and unequip answer with the bare envelope, and the
/// callers read the list again after a success.
class SoulRequests : public CloudRequests {
public:
    using CloudRequests::CloudRequests;

    Task<ResponseGetDemonDeal> RequestGetDemonDeal(CancellationToken token) const;
    Task<ResponseGetDemonDeal> GetDemonDeal(CancellationToken token) const {
        return RequestGetDemonDeal(token);
    }

    /// Invests without an amount, which the server reads as all that the level still needs.
    Task<ResponseApplyDemonDeal> RequestApplyDemonDeal(CancellationToken token) const;
    Task<ResponseApplyDemonDeal> ApplyDemonDeal(CancellationToken token) const {
        return RequestApplyDemonDeal(token);
    }

    Task<ResponseApplyDemonDeal> RequestPartialApplyDemonDeal(int costAmount, CancellationToken token) const;
    Task<ResponseApplyDemonDeal> PartialApplyDemonDeal(int costAmount, CancellationToken token) const {
        return RequestPartialApplyDemonDeal(costAmount, token);
    }

    Task<ResponseGetSoulList> RequestGetSoulList(CancellationToken token) const;
    Task<ResponseGetSoulList> GetSoulList(CancellationToken token) const { return RequestGetSoulList(token); }

    /// `level` is the soul's level before the upgrade.
    Task<ResponseUpgradeSoul> RequestUpgradeSoul(int soulId, int level, CancellationToken token) const;
    Task<ResponseUpgradeSoul> UpgradeSoul(int soulId, int level, CancellationToken token) const {
        return RequestUpgradeSoul(soulId, level, token);
    }

    Task<ResponseBase> RequestEquipSoul(int soulId, CancellationToken token) const;
    Task<ResponseBase> EquipSoul(int soulId, CancellationToken token) const {
        return RequestEquipSoul(soulId, token);
    }

    Task<ResponseBase> RequestUnEquipSoul(int soulId, CancellationToken token) const;
    Task<ResponseBase> UnEquipSoul(int soulId, CancellationToken token) const {
        return RequestUnEquipSoul(soulId, token);
    }

    /// One run of a stage: `playType` 0 free, 1 by an ad, 2 with currency.
    Task<ResponseSoulDungeonClear> RequestSoulDungeonClear(int playType, int dungeonId,
                                                           CancellationToken token) const;
    Task<ResponseSoulDungeonClear> SoulDungeonClear(int playType, int dungeonId,
                                                    CancellationToken token) const {
        return RequestSoulDungeonClear(playType, dungeonId, token);
    }
    /// Runs of each play type, in the order free, ad, currency.
    Task<ResponseSoulDungeonClear> RequestSoulDungeonClear(const std::vector<int>& playCount, int dungeonId,
                                                           CancellationToken token) const;
    Task<ResponseSoulDungeonClear> SoulDungeonClear(const std::vector<int>& playCount, int dungeonId,
                                                    CancellationToken token) const {
        return RequestSoulDungeonClear(playCount, dungeonId, token);
    }

    /// The looks that the soul, wing and ego show; below -1 the equipped one's own.
    Task<ResponseBase> RequestChangeDemonPowerLook(int soulId, int wingId, int egoId,
                                                   CancellationToken token) const;
    Task<ResponseBase> ChangeDemonPowerLook(int soulId, int wingId, int egoId,
                                            CancellationToken token) const {
        return RequestChangeDemonPowerLook(soulId, wingId, egoId, token);
    }
};

}  // namespace ember::vantel
