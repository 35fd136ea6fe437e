/*
 * Forwards the listing and purchase of time deals to the server, keeping nothing.
 */
#include "session/time_deal/TimeDealCalls.h"

#include "sdk/cloud/time_deal/TimeDealRequests.h"

namespace ember {

Task<vantel::ResponseGetTimeDealProduct> TimeDealCalls::AsyncGetTimeDealProduct() {
    return Cloud<vantel::TimeDealRequests>().AsyncGetTimeDealProduct(Token());
}

// Both arguments are ints, so their order matters: the id first, then the amount, which is not
// checked here.
Task<vantel::ResponsePurchaseTimeDealProduct> TimeDealCalls::AsyncPostPurchaseTimeDealProduct(int id,
                                                                                              int amount) {
    return Cloud<vantel::TimeDealRequests>().AsyncPostPurchaseTimeDealProduct(id, amount, Token());
}

}  // namespace ember
