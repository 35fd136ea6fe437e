/*
 * Forwards the soul and demon deal acts to the server. Each method makes a SoulRequests through
 * Cloud, passes its arguments on unchanged with Token() last, and returns the request's task
 * without awaiting it. No answer is read or kept here, so a caller that shows souls must take the
 * new state from the answer itself.
 */
#include "session/soul/SoulCalls.h"

#include "sdk/cloud/soul/SoulRequests.h"

namespace ember {

Task<vantel::ResponseGetDemonDeal> SoulCalls::AsyncGetDemonDeal() {
    return Cloud<vantel::SoulRequests>().GetDemonDeal(Token());
}

Task<vantel::ResponseApplyDemonDeal> SoulCalls::AsyncApplyDemonDeal() {
    return Cloud<vantel::SoulRequests>().ApplyDemonDeal(Token());
}

Task<vantel::ResponseApplyDemonDeal> SoulCalls::AsyncPartialApplyDemonDeal(int costAmount) {
    return Cloud<vantel::SoulRequests>().PartialApplyDemonDeal(costAmount, Token());
}

Task<vantel::ResponseGetSoulList> SoulCalls::AsyncGetSoulList() {
    return Cloud<vantel::SoulRequests>().GetSoulList(Token());
}

Task<vantel::ResponseUpgradeSoul> SoulCalls::AsyncUpgradeSoul(int soulId, int level) {
    return Cloud<vantel::SoulRequests>().UpgradeSoul(soulId, level, Token());
}

Task<vantel::ResponseBase> SoulCalls::AsyncEquipSoul(int soulId) {
    return Cloud<vantel::SoulRequests>().EquipSoul(soulId, Token());
}

Task<vantel::ResponseBase> SoulCalls::AsyncUnEquipSoul(int soulId) {
    return Cloud<vantel::SoulRequests>().UnEquipSoul(soulId, Token());
}

Task<vantel::ResponseSoulDungeonClear> SoulCalls::AsyncSoulDungeonClear(int playType, int dungeonId) {
    return Cloud<vantel::SoulRequests>().SoulDungeonClear(playType, dungeonId, Token());
}

// The overloads differ only in their first argument. A list of one number, as in ({3}, 7), picks
// the int overload, because {3} converts to int more directly than to a vector; ({3, 1}, 7) picks
// this one.
Task<vantel::ResponseSoulDungeonClear> SoulCalls::AsyncSoulDungeonClear(std::vector<int> playCount,
                                                                        int dungeonId) {
    return Cloud<vantel::SoulRequests>().SoulDungeonClear(playCount, dungeonId, Token());
}

Task<vantel::ResponseBase> SoulCalls::AsyncChangeDemonPowerLook(int soulId, int wingId, int egoId) {
    return Cloud<vantel::SoulRequests>().ChangeDemonPowerLook(soulId, wingId, egoId, Token());
}

}  // namespace ember
