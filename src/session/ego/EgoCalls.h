#pragma once

#include <vector>

#include "sdk/cloud/ego/EgoRecords.h"
#include "session/SessionCalls.h"

namespace ember {

/// The player's egos and demon ego on the server. The look that an ego lends is changed with the soul's
/// look call.
class EgoCalls : public SessionCalls {
public:
    using SessionCalls::SessionCalls;

    Task<vantel::ResponseGetDemonEgo> AsyncGetDemonEgo();
    Task<vantel::ResponseApplyDemonEgo> AsyncApplyDemonEgo();
    Task<vantel::ResponseApplyDemonEgo> AsyncPartialApplyDemonEgo(int costAmount);
    Task<vantel::ResponseGetEgoList> AsyncGetEgoList();
    Task<vantel::ResponseUpgradeEgo> AsyncUpgradeEgo(int egoId, int level);
    Task<vantel::ResponseBase> AsyncEquipEgo(int egoId);
    Task<vantel::ResponseBase> AsyncUnEquipEgo(int egoId);
    Task<vantel::EgoDungeonDto> AsyncGetEgoDungeon();
    Task<vantel::ResponseEgoDungeonClear> AsyncEgoDungeonClear(int level);
    Task<vantel::ResponseEgoDungeonClear> AsyncEgoDungeonDailyRewardReceive(int rewardType);
    Task<vantel::ResponseEgoDungeonClear> AsyncEgoDungeonDailyRewardReceive(std::vector<int> rewardCount);
    Task<vantel::EgoDungeonRankingDto> AsyncGetEgoDungeonRanking();
};

}  // namespace ember
