#pragma once

#include <vector>

#include "player/rules/Rules.h"

namespace ember {

struct UserPurchaseLogData;

/// The receipts of the app store's purchases, in the order they came.
class PurchaseLogRules : public Rules {
public:
    using Rules::Rules;

    void AddPurchaseLogData(const UserPurchaseLogData& data);
    const std::vector<UserPurchaseLogData>& GetPurchaseLogDataList() const;
};

}  // namespace ember
