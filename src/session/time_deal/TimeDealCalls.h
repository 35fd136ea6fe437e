#pragma once

#include "sdk/cloud/time_deal/TimeDealRecords.h"
#include "session/SessionCalls.h"

namespace ember {

/// The time deals on sale now.
class TimeDealCalls : public SessionCalls {
public:
    using SessionCalls::SessionCalls;

    Task<vantel::ResponseGetTimeDealProduct> AsyncGetTimeDealProduct();
    Task<vantel::ResponsePurchaseTimeDealProduct> AsyncPostPurchaseTimeDealProduct(int id, int amount);
};

}  // namespace ember
