#pragma once

#include <vector>

#include "sdk/cloud/soul/SoulRecords.h"
#include "session/SessionCalls.h"

namespace ember {

/// The player's souls and demon deal on the server. The look call sets what the soul, wing and ego
/// show.
class SoulCalls : public SessionCalls {
public:
    using SessionCalls::SessionCalls;

    Task<vantel::ResponseGetDemonDeal> AsyncGetDemonDeal();
    Task<vantel::ResponseApplyDemonDeal> AsyncApplyDemonDeal();
    Task<vantel::ResponseApplyDemonDeal> AsyncPartialApplyDemonDeal(int costAmount);
    Task<vantel::ResponseGetSoulList> AsyncGetSoulList();
    Task<vantel::ResponseUpgradeSoul> AsyncUpgradeSoul(int soulId, int level);
    Task<vantel::ResponseBase> AsyncEquipSoul(int soulId);
    Task<vantel::ResponseBase> AsyncUnEquipSoul(int soulId);
    Task<vantel::ResponseSoulDungeonClear> AsyncSoulDungeonClear(int playType, int dungeonId);
    Task<vantel::ResponseSoulDungeonClear> AsyncSoulDungeonClear(std::vector<int> playCount, int dungeonId);
    Task<vantel::ResponseBase> AsyncChangeDemonPowerLook(int soulId, int wingId, int egoId);
};

}  // namespace ember
