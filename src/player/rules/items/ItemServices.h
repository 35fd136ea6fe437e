#pragma once

#include "engine/async/Task.h"
#include "player/rules/items/SpendOptions.h"
#include "player/services/PlayerServices.h"
#include "sdk/cloud/currency/CurrencyRecords.h"

namespace ember {

/// Those outside the state who must hear of a spend.
class ItemServices : public FeatureServices {
public:
    static std::unique_ptr<ItemServices> MakeLive();

    /// Reports paid gems to the backend, and runs the callback if it agrees. Otherwise it runs `onRefused`:
    /// a balance that the server counts short names its currency, and any other refusal ends play with a
    /// message whose button quits the game.
    /// Without a backend it agrees at once.
    virtual Task<> ItemConsumeAsync(int64_t paidItemId, Decimal count, SpendOptions options);

    /// Tells the backend of a gain that the game granted from one of the server's sources.
    virtual void ReportGrant(vantel::CurrencyGrantSource /*source*/, int64_t /*id*/) {}
    /// Tells the backend of a gain that the game grants only once it is counted there, and answers whether
    /// the backend counted it. Without a backend it agrees at once.
    virtual Task<bool> ReportGrantFirst(vantel::CurrencyGrantSource source, int64_t id);

    /// Some of the server's events have missions to use challenge keys.
    virtual void CountChallengeKeys(int64_t /*count*/) {}
};

}  // namespace ember
