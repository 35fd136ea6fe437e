/*
 * Sends the lucky pig calls. Reading the event is a plain GET; using and obtaining coins go
 * through `PostHmac` with no body, so the caller names no amount.
 */
#include "sdk/cloud/lucky_pig/LuckyPigRequests.h"

namespace ember::vantel {

Task<ResponseLuckyPigDto> LuckyPigRequests::AsyncLuckyPigData(CancellationToken token) const {
    return Get(token, "{0}/lucky-pig/{1}");
}

Task<ResponseLuckyPigDto> LuckyPigRequests::AsyncGetLuckyPigReward(CancellationToken token) const {
    return PostHmac(token, "{0}/lucky-pig/{1}/coin/use");
}

Task<ResponseLuckyPigDto> LuckyPigRequests::AsyncGetLuckyPigCoinObtain(CancellationToken token) const {
    return PostHmac(token, "{0}/lucky-pig/{1}/coin/obtain");
}

}  // namespace ember::vantel
