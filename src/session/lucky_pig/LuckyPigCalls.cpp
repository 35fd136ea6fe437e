/*
 * Passes the event's read, coin and reward calls to `LuckyPigRequests` with the session's token,
 * keeping nothing and leaving failures to whoever awaits the task.
 */
#include "session/lucky_pig/LuckyPigCalls.h"

#include "sdk/cloud/lucky_pig/LuckyPigRequests.h"

namespace ember {

Task<vantel::ResponseLuckyPigDto> LuckyPigCalls::AsyncLuckyPigData() {
    return Cloud<vantel::LuckyPigRequests>().AsyncLuckyPigData(Token());
}

Task<vantel::ResponseLuckyPigDto> LuckyPigCalls::AsyncGetLuckyPigCoinObtain() {
    return Cloud<vantel::LuckyPigRequests>().AsyncGetLuckyPigCoinObtain(Token());
}

Task<vantel::ResponseLuckyPigDto> LuckyPigCalls::AsyncGetLuckyPigReward() {
    return Cloud<vantel::LuckyPigRequests>().AsyncGetLuckyPigReward(Token());
}

}  // namespace ember
