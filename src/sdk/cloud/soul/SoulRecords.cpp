/*
 * Binds the soul and demon deal records to their JSON keys, with each response adding its own
 * fields after those of ResponseBase.
 */
#include "sdk/cloud/soul/SoulRecords.h"

#include "engine/json/Fields.h"

namespace ember::vantel {

// One shape serves the soul list, both equipped slots, the upgrade answer and the demon deal's
// reward, so a changed key affects them all.
void SoulDto::Describe(Fields& f) {
    f("soulId", soulId);
    f("count", count);
    f("level", level);
    f("expeditionExp", expeditionExp);
    f("expeditionLevel", expeditionLevel);
}

void SoulDungeonDto::Describe(Fields& f) {
    f("dailyFreePlayCount", dailyFreePlayCount);
    f("dailyAdPlayCount", dailyAdPlayCount);
    f("maxClearDungeonId", maxClearDungeonId);
}

void ResponseGetSoulList::Describe(Fields& f) {
    ResponseBase::Describe(f);
    f("souls", souls);
    f("equippedSoul", equippedSoul);
    f("equippedLookSoul", equippedLookSoul);
    f("dungeonStatus", dungeonStatus);
}

void ResponseUpgradeSoul::Describe(Fields& f) {
    ResponseBase::Describe(f);
    f("currentSoul", currentSoul);
}

void ResponseSoulDungeonClear::Describe(Fields& f) {
    ResponseBase::Describe(f);
    f("dungeonStatus", dungeonStatus);
    f("receivedBundles", receivedBundles);
}

void ResponseGetDemonDeal::Describe(Fields& f) {
    ResponseBase::Describe(f);
    // DemonDealDto declares no Describe, so its keys come from DemonGrowthDto.
    f("demonDeal", demonDeal);
}

void ResponseApplyDemonDeal::Describe(Fields& f) {
    ResponseBase::Describe(f);
    f("currentDemonDeal", currentDemonDeal);
    // Stays empty when the investment granted no soul; test it before use.
    f("rewardedSoul", rewardedSoul);
}

}  // namespace ember::vantel
