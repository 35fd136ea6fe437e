#pragma once

#include "player/rules/Rules.h"

namespace ember {

/// What has been bought in the store, passes included.
class StoreRules : public Rules {
public:
    using Rules::Rules;

    int GetBuyStoreItemCount(int64_t storeId) const;
    void BuyStoreItem(int64_t storeId, int count);
    void ActivateAdPass();
    void SetMonthlyPassBuyTime(int64_t time);
    int64_t GetMonthlyPassRemainTime() const;
};

}  // namespace ember
