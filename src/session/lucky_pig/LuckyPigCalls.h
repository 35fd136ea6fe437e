#pragma once

#include "sdk/cloud/lucky_pig/LuckyPigRecords.h"
#include "session/SessionCalls.h"

namespace ember {

/// The lucky pig event on the server. Each call answers with the event's whole state, as it came.
class LuckyPigCalls : public SessionCalls {
public:
    using SessionCalls::SessionCalls;

    Task<vantel::ResponseLuckyPigDto> AsyncLuckyPigData();
    Task<vantel::ResponseLuckyPigDto> AsyncGetLuckyPigCoinObtain();
    /// Spends the coins in the pig's draw.
    Task<vantel::ResponseLuckyPigDto> AsyncGetLuckyPigReward();
};

}  // namespace ember
