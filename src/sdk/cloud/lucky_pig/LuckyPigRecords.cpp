/*
 * Ties each member of the lucky pig answer to its JSON key. The envelope describes its own keys
 * first, and a key's spelling, such as `obtainRedgemAmount`, has to stay exactly as the server's.
 */
#include "sdk/cloud/lucky_pig/LuckyPigRecords.h"

#include "engine/json/Fields.h"

namespace ember::vantel {

void ResponseLuckyPigDto::Describe(Fields& f) {
    ResponseSuccessCodeBase::Describe(f);
    f("eventStartTime", eventStartTime);
    f("eventEndTime", eventEndTime);
    f("purchaseDataId", purchaseDataId);
    f("rewardDataId", rewardDataId);
    f("leftCoinAmount", leftCoinAmount);
    f("obtainableCoinAmount", obtainableCoinAmount);
    f("maxPurchaseAmount", maxPurchaseAmount);
    f("currPurchaseAmount", currPurchaseAmount);
    f("obtainRedgemAmount", obtainRedgemAmount);
    f("usedCoinAmount", usedCoinAmount);
}

}  // namespace ember::vantel
