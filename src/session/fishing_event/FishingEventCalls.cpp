/*
 * Carries the fishing event's calls to the server: fishing, quests, pass, shop, rankings and
 * jackpot. The methods bear the same names as the requests they call, but each call goes to the
 * request object, so nothing recurses. The event, quest, pass, product and jackpot reads share one
 * record type, while rewards and purchases answer with others. No progress is kept here, so a
 * caller that needs fresh state after an action has to take it from the answer or read again.
 */
#include "session/fishing_event/FishingEventCalls.h"

#include "sdk/cloud/fishing_event/FishingEventRequests.h"

namespace ember {

Task<vantel::ResponseFishingEventDto> FishingEventCalls::AsyncFishingEventData() {
    return Cloud<vantel::FishingEventRequests>().AsyncFishingEventData(Token());
}

Task<vantel::ResponesFishingEventFishingResult> FishingEventCalls::AsyncFishingEventFishing(int fishingType) {
    return Cloud<vantel::FishingEventRequests>().AsyncFishingEventFishing(fishingType, Token());
}

Task<vantel::ResponseFishingEventDto> FishingEventCalls::AsyncFishingEventQuest() {
    return Cloud<vantel::FishingEventRequests>().AsyncFishingEventQuest(Token());
}

Task<vantel::ResponseFishingEventQuestReward> FishingEventCalls::AsyncFishingEventQuestReward(int questId) {
    return Cloud<vantel::FishingEventRequests>().AsyncFishingEventQuestReward(questId, Token());
}

Task<vantel::ResponseFishingEventDto> FishingEventCalls::AsyncFishingEventPass() {
    return Cloud<vantel::FishingEventRequests>().AsyncFishingEventPass(Token());
}

Task<vantel::ResponseFishingEventPassReward> FishingEventCalls::AsyncFishingEventPassReward(int passId) {
    return Cloud<vantel::FishingEventRequests>().AsyncFishingEventPassReward(passId, Token());
}

// Takes no pass id, unlike the plain pass reward, yet answers with the same record type.
Task<vantel::ResponseFishingEventPassReward> FishingEventCalls::AsyncFishingEventPassBonusReward() {
    return Cloud<vantel::FishingEventRequests>().AsyncFishingEventPassBonusReward(Token());
}

// This purchase and the product purchase answer with a success-code record rather than the event's
// data.
Task<vantel::ResponseSuccessCodeBase> FishingEventCalls::AsyncFishingEventPassPurchase(int passType) {
    return Cloud<vantel::FishingEventRequests>().AsyncFishingEventPassPurchase(passType, Token());
}

Task<vantel::ResponseFishingEventDto> FishingEventCalls::AsyncFishingEventProduct() {
    return Cloud<vantel::FishingEventRequests>().AsyncFishingEventProduct(Token());
}

Task<vantel::ResponseSuccessCodeBase> FishingEventCalls::AsyncFishingEventProductPurchase(int productId,
                                                                                          int count) {
    return Cloud<vantel::FishingEventRequests>().AsyncFishingEventProductPurchase(productId, count, Token());
}

// The three rankings share a record type, and start and stop go out as given: whether stop itself
// is included is not settled here, and a reversed range is not caught.
Task<vantel::ResponseFishingEventRankingDto> FishingEventCalls::AsyncGetCharacterFishingEventRank(int start,
                                                                                                  int stop) {
    return Cloud<vantel::FishingEventRequests>().AsyncGetCharacterFishingEventRank(start, stop, Token());
}

Task<vantel::ResponseFishingEventRankingDto> FishingEventCalls::AsyncGetShockTroopFishingEventRank(int start,
                                                                                                   int stop) {
    return Cloud<vantel::FishingEventRequests>().AsyncGetShockTroopFishingEventRank(start, stop, Token());
}

// The shock troop's id comes after the range, so the first 10 places of troop 7, counted from 0
// with stop included, would be (0, 9, 7).
Task<vantel::ResponseFishingEventRankingDto> FishingEventCalls::AsyncGetShockTroopMemberFishingEventRank(
    int start, int stop, int shockTroopId) {
    return Cloud<vantel::FishingEventRequests>().AsyncGetShockTroopMemberFishingEventRank(
        start, stop, shockTroopId, Token());
}

Task<vantel::ResponseFishingEventDto> FishingEventCalls::AsyncFishingEventJackpot() {
    return Cloud<vantel::FishingEventRequests>().AsyncFishingEventJackpot(Token());
}

// A separate request from AsyncFishingEventJackpot, with its own record type; neither call
// triggers the other here.
Task<vantel::ResponseFishingEventJackpotResult> FishingEventCalls::AsyncFishingEventJackpotResult() {
    return Cloud<vantel::FishingEventRequests>().AsyncFishingEventJackpotResult(Token());
}

}  // namespace ember
