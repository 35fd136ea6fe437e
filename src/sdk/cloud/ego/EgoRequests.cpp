/*
 * Sends the ego, demon ego and ego dungeon calls through the CloudRequests helpers, with Get for
 * reads and PostHmac for changes. The demon ego has its own path root, while the dungeon sits
 * below the ego path. Every path here ends with a slash, which new ones should keep.
 */
#include "sdk/cloud/ego/EgoRequests.h"

namespace ember::vantel {

Task<ResponseGetDemonEgo> EgoRequests::RequestGetDemonEgo(CancellationToken token) const {
    return Get(token, "{0}/demon-ego/{1}/");
}

Task<ResponseApplyDemonEgo> EgoRequests::RequestApplyDemonEgo(CancellationToken token) const {
    return PostHmac(token, "{0}/demon-ego/{1}/apply/");
}

Task<ResponseApplyDemonEgo> EgoRequests::RequestPartialApplyDemonEgo(int costAmount,
                                                                     CancellationToken token) const {
    // Same answer type as the full investment, so callers can treat both results alike.
    return PostHmac(token, "{0}/demon-ego/{1}/partial-apply/", {{"costAmount", costAmount}});
}

Task<ResponseGetEgoList> EgoRequests::RequestGetEgoList(CancellationToken token) const {
    return Get(token, "{0}/ego/{1}/");
}

Task<ResponseUpgradeEgo> EgoRequests::RequestUpgradeEgo(int egoId, int level, CancellationToken token) const {
    return PostHmac(token, "{0}/ego/{1}/upgrade/", {{"egoId", egoId}, {"level", level}});
}

Task<ResponseBase> EgoRequests::RequestEquipEgo(int egoId, CancellationToken token) const {
    return PostHmac(token, "{0}/ego/{1}/equip/", {{"egoId", egoId}});
}

Task<ResponseBase> EgoRequests::RequestUnEquipEgo(int egoId, CancellationToken token) const {
    // The ego to take off is named as well, just as when equipping.
    return PostHmac(token, "{0}/ego/{1}/unequip/", {{"egoId", egoId}});
}

Task<EgoDungeonDto> EgoRequests::RequestGetEgoDungeon(CancellationToken token) const {
    return Get(token, "{0}/ego/{1}/dungeon/");
}

Task<ResponseEgoDungeonClear> EgoRequests::RequestEgoDungeonClear(int level, CancellationToken token) const {
    return PostHmac(token, "{0}/ego/{1}/dungeon/clear/", {{"level", level}});
}

Task<ResponseEgoDungeonClear> EgoRequests::RequestEgoDungeonDailyRewardReceive(
    int rewardType, CancellationToken token) const {
    return PostHmac(token, "{0}/ego/{1}/dungeon/receive/reward/", {{"rewardType", rewardType}});
}

// The argument type picks the overload, and with it the path and the body key. A list {2, 1} asks
// for 2 free and 1 ad rewards, whereas a lone braced {2} binds to the int overload and is sent as
// `rewardType`.
Task<ResponseEgoDungeonClear> EgoRequests::RequestEgoDungeonDailyRewardReceive(
    const std::vector<int>& rewardCount, CancellationToken token) const {
    return PostHmac(token, "{0}/ego/{1}/dungeon/receive/reward/v2/", {{"rewardCount", rewardCount}});
}

Task<EgoDungeonRankingDto> EgoRequests::RequestGetEgoDungeonRanking(CancellationToken token) const {
    return Get(token, "{0}/ego/{1}/dungeon/ranking/");
}

}  // namespace ember::vantel
