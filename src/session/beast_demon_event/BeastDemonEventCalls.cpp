/*
 * Sends the event's reads, quest progress, reward claims and purchases to BeastDemonEventRequests,
 * and returns each task unawaited. Token() goes first here, ahead of the call's own arguments. The
 * reads and the progress report share one record type, so one handler can take them all, while
 * rewards and purchases answer with other types.
 */
#include "session/beast_demon_event/BeastDemonEventCalls.h"

#include "sdk/cloud/beast_demon_event/BeastDemonEventRequests.h"

namespace ember {

Task<vantel::ResponseBeastDemonEventDto> BeastDemonEventCalls::AsyncBeastDemonEventStart() {
    return Cloud<vantel::BeastDemonEventRequests>().AsyncBeastDemonEventStart(Token());
}

Task<vantel::ResponseBeastDemonEventDto> BeastDemonEventCalls::AsyncBeastDemonEventData() {
    return Cloud<vantel::BeastDemonEventRequests>().AsyncBeastDemonEventData(Token());
}

Task<vantel::ResponseBeastDemonEventDto> BeastDemonEventCalls::AsyncBeastDemonEventDailyQuest() {
    return Cloud<vantel::BeastDemonEventRequests>().AsyncBeastDemonEventDailyQuest(Token());
}

Task<vantel::ResponseBeastDemonEventDto> BeastDemonEventCalls::AsyncBeastDemonEventSummonPass() {
    return Cloud<vantel::BeastDemonEventRequests>().AsyncBeastDemonEventSummonPass(Token());
}

Task<vantel::ResponseBeastDemonEventDto> BeastDemonEventCalls::AsyncBeastDemonEventProduct() {
    return Cloud<vantel::BeastDemonEventRequests>().AsyncBeastDemonEventProduct(Token());
}

// Progress is reported by quest type, whereas AsyncBeastDemonEventQuestReward claims by quest id.
Task<vantel::ResponseBeastDemonEventDto> BeastDemonEventCalls::AsyncBeastDemonEventQuestClear(
    int questType, int64_t processAmount) {
    // The amount stays 64 bits wide on its way: 3000000000 would not fit a 32-bit int.
    return Cloud<vantel::BeastDemonEventRequests>().AsyncBeastDemonEventQuestClear(Token(), questType,
                                                                                   processAmount);
}

Task<vantel::ResponseBeastDemonEventReward> BeastDemonEventCalls::AsyncBeastDemonEventQuestReward(
    int questId) {
    return Cloud<vantel::BeastDemonEventRequests>().AsyncBeastDemonEventQuestReward(Token(), questId);
}

Task<vantel::ResponseBeastDemonEventReward> BeastDemonEventCalls::AsyncBeastDemonEventPassReward(
    int summonPassDataId) {
    return Cloud<vantel::BeastDemonEventRequests>().AsyncBeastDemonEventPassReward(Token(), summonPassDataId);
}

Task<vantel::ResponseSuccessCodeBase> BeastDemonEventCalls::AsyncBeastDemonEventProductPurchase(int productId,
                                                                                                int count) {
    // Product comes before count, both ints: (5, 2) asks for two of product 5.
    return Cloud<vantel::BeastDemonEventRequests>().AsyncBeastDemonEventProductPurchase(Token(), productId,
                                                                                        count);
}

}  // namespace ember
