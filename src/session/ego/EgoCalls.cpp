/*
 * Passes each ego action to the server as a single request and returns its Task untouched. Nothing
 * is remembered between calls, so a caller that equips or upgrades an ego must update its own
 * picture from the answer or read the list again.
 */
#include "session/ego/EgoCalls.h"

#include "sdk/cloud/ego/EgoRequests.h"

namespace ember {

Task<vantel::ResponseGetDemonEgo> EgoCalls::AsyncGetDemonEgo() {
    return Cloud<vantel::EgoRequests>().GetDemonEgo(Token());
}

Task<vantel::ResponseApplyDemonEgo> EgoCalls::AsyncApplyDemonEgo() {
    return Cloud<vantel::EgoRequests>().ApplyDemonEgo(Token());
}

// Shares its record type with the full apply, which sends no amount at all.
Task<vantel::ResponseApplyDemonEgo> EgoCalls::AsyncPartialApplyDemonEgo(int costAmount) {
    return Cloud<vantel::EgoRequests>().PartialApplyDemonEgo(costAmount, Token());
}

Task<vantel::ResponseGetEgoList> EgoCalls::AsyncGetEgoList() {
    return Cloud<vantel::EgoRequests>().GetEgoList(Token());
}

Task<vantel::ResponseUpgradeEgo> EgoCalls::AsyncUpgradeEgo(int egoId, int level) {
    return Cloud<vantel::EgoRequests>().UpgradeEgo(egoId, level, Token());
}

Task<vantel::ResponseBase> EgoCalls::AsyncEquipEgo(int egoId) {
    return Cloud<vantel::EgoRequests>().EquipEgo(egoId, Token());
}

Task<vantel::ResponseBase> EgoCalls::AsyncUnEquipEgo(int egoId) {
    return Cloud<vantel::EgoRequests>().UnEquipEgo(egoId, Token());
}

Task<vantel::EgoDungeonDto> EgoCalls::AsyncGetEgoDungeon() {
    return Cloud<vantel::EgoRequests>().GetEgoDungeon(Token());
}

Task<vantel::ResponseEgoDungeonClear> EgoCalls::AsyncEgoDungeonClear(int level) {
    return Cloud<vantel::EgoRequests>().EgoDungeonClear(level, Token());
}

Task<vantel::ResponseEgoDungeonClear> EgoCalls::AsyncEgoDungeonDailyRewardReceive(int rewardType) {
    return Cloud<vantel::EgoRequests>().EgoDungeonDailyRewardReceive(rewardType, Token());
}

// The overload is chosen by the argument's type: a plain int, or a braced single value such as
// {3}, goes to the rewardType form, while {1, 2} or a std::vector<int> comes here.
Task<vantel::ResponseEgoDungeonClear> EgoCalls::AsyncEgoDungeonDailyRewardReceive(
    std::vector<int> rewardCount) {
    return Cloud<vantel::EgoRequests>().EgoDungeonDailyRewardReceive(rewardCount, Token());
}

Task<vantel::EgoDungeonRankingDto> EgoCalls::AsyncGetEgoDungeonRanking() {
    return Cloud<vantel::EgoRequests>().GetEgoDungeonRanking(Token());
}

}  // namespace ember
