/*
 * Builds the web calls for the demon deal, the souls, the soul dungeon and the demon look. Reads
 * go out through the inherited Get and changes through PostHmac, with the arguments as named body
 * fields. Neither is told a record type, so a method's declared return type decides what its
 * answer becomes. The {0} and {1} in the paths are filled by no method here.
 */
#include "sdk/cloud/soul/SoulRequests.h"

namespace ember::vantel {

Task<ResponseGetDemonDeal> SoulRequests::RequestGetDemonDeal(CancellationToken token) const {
    return Get(token, "{0}/demon-deal/{1}/");
}

Task<ResponseApplyDemonDeal> SoulRequests::RequestApplyDemonDeal(CancellationToken token) const {
    return PostHmac(token, "{0}/demon-deal/{1}/apply/");
}

// Shares its record with the full apply, so callers can handle both answers alike.
Task<ResponseApplyDemonDeal> SoulRequests::RequestPartialApplyDemonDeal(int costAmount,
                                                                        CancellationToken token) const {
    return PostHmac(token, "{0}/demon-deal/{1}/partial-apply/", {{"costAmount", costAmount}});
}

Task<ResponseGetSoulList> SoulRequests::RequestGetSoulList(CancellationToken token) const {
    return Get(token, "{0}/soul/{1}/");
}

// A soul standing at level 4 sends 4, not the 5 it is to reach.
Task<ResponseUpgradeSoul> SoulRequests::RequestUpgradeSoul(int soulId, int level,
                                                           CancellationToken token) const {
    return PostHmac(token, "{0}/soul/{1}/upgrade/", {{"soulId", soulId}, {"level", level}});
}

Task<ResponseBase> SoulRequests::RequestEquipSoul(int soulId, CancellationToken token) const {
    return PostHmac(token, "{0}/soul/{1}/equip/", {{"soulId", soulId}});
}

Task<ResponseBase> SoulRequests::RequestUnEquipSoul(int soulId, CancellationToken token) const {
    return PostHmac(token, "{0}/soul/{1}/unequip/", {{"soulId", soulId}});
}

Task<ResponseSoulDungeonClear> SoulRequests::RequestSoulDungeonClear(int playType, int dungeonId,
                                                                     CancellationToken token) const {
    return PostHmac(token, "{0}/soul/{1}/dungeon/clear/", {{"playType", playType}, {"dungeonId", dungeonId}});
}

// Counts of {1, 0, 2} ask for one free run and two for currency, all of the same dungeon. A braced
// list with a single number would pick the int overload, so pass a real vector.
Task<ResponseSoulDungeonClear> SoulRequests::RequestSoulDungeonClear(const std::vector<int>& playCount,
                                                                     int dungeonId,
                                                                     CancellationToken token) const {
    return PostHmac(token, "{0}/soul/{1}/dungeon/clear/v2/",
                    {{"playCount", playCount}, {"dungeonId", dungeonId}});
}

// All three ids go out on each call, so a caller that changes one look must pass the other two as
// well.
Task<ResponseBase> SoulRequests::RequestChangeDemonPowerLook(int soulId, int wingId, int egoId,
                                                             CancellationToken token) const {
    return PostHmac(token, "{0}/character-look/{1}/demon/",
                    {{"soulId", soulId}, {"wingId", wingId}, {"egoId", egoId}});
}

}  // namespace ember::vantel
