/*
 * Binds season pass records to their JSON keys, with the passes nested as a list inside the
 * response.
 */
#include "sdk/cloud/season_pass/SeasonPassRecords.h"

#include "engine/json/Fields.h"

namespace ember::vantel {

void ServerDataSeasonPass::Describe(Fields& f) {
    f("seasonPassId", seasonPassId)("isActive", isActive)("startTime", startTime)("endTime", endTime);
    f("canReceiveReward", canReceiveReward)("isService", isService);
}

void ResponseGetMySeasonPass::Describe(Fields& f) {
    // Without this call the fields of ResponseBase would be left unbound.
    ResponseBase::Describe(f);
    f("seasonPasses", seasonPasses)("canReceiveReward", canReceiveReward);
    f("canReceiveVipReward", canReceiveVipReward)("rewardBundles", rewardBundles);
}

}  // namespace ember::vantel
