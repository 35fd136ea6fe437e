#pragma once

#include <cstdint>

#include "sdk/cloud/beast_demon_event/BeastDemonEventRecords.h"
#include "session/SessionCalls.h"

namespace ember {

/// The beast demon event on the server, each call handing back its answer as it came. The new-user guide
/// event reports its quests' progress through `AsyncBeastDemonEventQuestClear` too.
class BeastDemonEventCalls : public SessionCalls {
public:
    using SessionCalls::SessionCalls;

    Task<vantel::ResponseBeastDemonEventDto> AsyncBeastDemonEventStart();
    Task<vantel::ResponseBeastDemonEventDto> AsyncBeastDemonEventData();
    Task<vantel::ResponseBeastDemonEventDto> AsyncBeastDemonEventDailyQuest();
    Task<vantel::ResponseBeastDemonEventDto> AsyncBeastDemonEventSummonPass();
    Task<vantel::ResponseBeastDemonEventDto> AsyncBeastDemonEventProduct();
    Task<vantel::ResponseBeastDemonEventDto> AsyncBeastDemonEventQuestClear(int questType,
                                                                            int64_t processAmount);
    Task<vantel::ResponseBeastDemonEventReward> AsyncBeastDemonEventQuestReward(int questId);
    Task<vantel::ResponseBeastDemonEventReward> AsyncBeastDemonEventPassReward(int summonPassDataId);
    Task<vantel::ResponseSuccessCodeBase> AsyncBeastDemonEventProductPurchase(int productId, int count);
};

}  // namespace ember
