/*
 * Reads the buff with a plain get and starts it with a signed post that passes no fields of its
 * own.
 */
#include "sdk/cloud/hot_time/HotTimeRequests.h"

namespace ember::vantel {

Task<HotTimeDto> HotTimeRequests::RequestGetHotTimeStatusAsync(CancellationToken token) const {
    return Get(token, "{0}/blessing-event/{1}/");
}

Task<HotTimeDto> HotTimeRequests::RequestHotTimeStart(CancellationToken token) const {
    return PostHmac(token, "{0}/blessing-event/{1}/start");
}

}  // namespace ember::vantel
